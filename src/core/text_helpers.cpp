/*
 * Stateless string functions that take their input by reference and return a new text. The larger
 * ones build on the smaller: GetCommandDir strips the quotes, searches an upper-case copy and
 * hands the program it finds to FolderPart. Code that needs the disk gets it through a callback.
 */
#include "text_helpers.h"

namespace zarvo {

std::wstring AddBackslash(const std::wstring& text) {
  if (text.empty() || text.back() == L'\\') return text;
  return text + L'\\';
}

std::vector<std::wstring> SplitList(const std::wstring& text) {
  std::vector<std::wstring> entries;
  if (text.empty()) return entries;
  wchar_t separator = 0;
  // The order decides: the first candidate found anywhere splits the whole text and the others
  // stay inside the entries. "A:x;B:y" gives "A:x" and "B:y", not four parts.
  for (wchar_t candidate : {L',', L';', L':'}) {
    if (text.find(candidate) != std::wstring::npos) {
      separator = candidate;
      break;
    }
  }
  if (separator == 0) return {text};
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    // For the last entry end is npos; the count is then too large and substr stops at the end of
    // the text.
    entries.push_back(text.substr(start, end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return entries;
}

std::wstring StripQuotes(const std::wstring& text) {
  std::wstring result;
  for (wchar_t c : text)
    if (c != L'"') result += c;
  return result;
}

std::wstring BeforeColon(const std::wstring& text) { return text.substr(0, text.find(L':')); }

std::wstring CutAfterExtension(const std::wstring& command) {
  // A command without a space has no arguments to cut off.
  if (command.find(L' ') == std::wstring::npos) return command;
  const size_t dot = command.rfind(L'.');
  if (dot == std::wstring::npos) return command;
  // The dot and three characters are kept; substr accepts a shorter rest.
  return command.substr(0, dot + 4);
}

std::wstring FolderPart(const std::wstring& path) {
  const size_t last = path.find_last_of(L"\\:");
  return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

std::wstring GetCommandDir(const std::wstring& command,
                           const std::function<bool(const std::wstring&)>& fileExists) {
  if (command.empty()) return {};
  const std::wstring plain = StripQuotes(command);
  std::wstring result;
  if (plain.find(L' ') == std::wstring::npos) {
    result = FolderPart(plain);
  } else {
    // UpperCase keeps the length, so a position found in the copy is valid in the original text.
    const std::wstring upper = UpperCase(plain);
    for (const wchar_t* extension : {L".EXE", L".BAT", L".COM"}) {
      const size_t at = upper.find(extension);
      if (at == std::wstring::npos) continue;
      const std::wstring program = plain.substr(0, at + 4);
      // The loop does not stop at a hit: when several candidates exist, the last one in the order
      // of the list wins.
      if (fileExists(program)) result = FolderPart(program);
    }
  }
  return result.empty() ? L"C:\\" : result;
}

std::wstring ParentDir(const std::wstring& path) {
  if (path.empty()) return {};
  std::wstring rest = path;
  // The size test spares the root: "C:\" keeps its backslash here, so the search below finds it
  // and returns "C:" instead of an empty text.
  if (rest.back() == L'\\' && rest.size() > 3) rest.pop_back();
  const size_t last = rest.rfind(L'\\');
  return last == std::wstring::npos ? std::wstring() : rest.substr(0, last);
}

std::wstring DoubleAmpersands(const std::wstring& text) {
  std::wstring result;
  for (size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    // Looks at the neighbours in the input, not in the result, so an added "&" cannot affect the
    // next test. "A&B" becomes "A&&B", and an existing "&&" stays as it is.
    const bool lone = text[i] == L'&' && (i == 0 || text[i - 1] != L'&') &&
                      (i + 1 == text.size() || text[i + 1] != L'&');
    if (lone) result += L'&';
  }
  return result;
}

std::wstring UpperCase(const std::wstring& text) {
  std::wstring result = text;
  for (wchar_t& c : result)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return result;
}

std::wstring ReplaceFirstPercentOne(const std::wstring& text, const std::wstring& p) {
  std::wstring result = text;
  const size_t at = result.find(L"%1");
  // Replaces once and does not search again, so a "%1" inside p is left alone.
  if (at != std::wstring::npos) result.replace(at, 2, p);
  return result;
}

}  // namespace zarvo
