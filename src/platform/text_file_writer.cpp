/*
 * Turns lines into the bytes of a code page and replaces a file's content with given bytes;
 * neither function calls the other, so the caller passes the bytes on.
 */
#include "platform/text_file_writer.h"

#include "platform/files.h"

namespace zarvo {

std::string EncodeLines(const std::vector<std::wstring>& lines, UINT codePage) {
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\r\n";
  if (text.empty()) return {};
  // This first call only measures. The length is passed explicitly, so no terminating null is
  // counted or written.
  const int size = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

void WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw FileError(L"Cannot create file \"" + path + L"\".");
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  const BOOL closed = CloseHandle(file);
  // A short write counts as a failure too. CREATE_ALWAYS has already emptied an existing file, so
  // its old content is gone by then.
  if (!ok || !closed || written != bytes.size()) throw FileError(L"Cannot write file \"" + path + L"\".");
}

}  // namespace zarvo
