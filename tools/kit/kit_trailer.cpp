/*
 * Reads the data appended to the running executable and supplies the path, file and UTF-8 helpers
 * around it. ReadOwnTrailer loads the whole program, checks the mark at its end, steps back by the
 * stated length and sorts the lines into values and files. Values stay UTF-8 until a caller passes
 * them through Wide or Fields. Nothing is cached, so each call reads the program again.
 */
#include "kit_trailer.h"

#include <shlobj.h>
#include <windows.h>

namespace kit {
namespace {

std::string ReadWholeFile(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

}  // namespace

// An absent key and an empty value look the same here. For a key that may repeat, walk equal_range
// on values instead, as this returns just one match.
std::string Trailer::Value(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

Trailer ReadOwnTrailer() {
  const std::string image = ReadWholeFile(OwnPath());
  Trailer trailer;
  if (image.size() < 16 || image.compare(image.size() - 16, 4, "ZKIT") != 0) return trailer;
  // The digits are decimal despite leading zeros: "ZKIT000000000042" gives 42, so the data starts
  // 58 bytes before the end.
  const size_t length = std::stoul(image.substr(image.size() - 12));
  // Without this check the unsigned subtraction below would wrap around.
  if (length > image.size() - 16) return trailer;
  const std::string data = image.substr(image.size() - 16 - length, length);
  for (size_t at = 0; at < data.size();) {
    const size_t end = data.find('\n', at);
    const std::string line = data.substr(at, end - at);
    at = end == std::string::npos ? data.size() : end + 1;
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "file") {
      trailer.files.emplace_back(value, std::string());
    } else if (key == "size" && !trailer.files.empty()) {
      const size_t size = std::stoul(value);
      // The bytes are taken by count, so they may hold line breaks or "=". In
      // "file=a.txt\nsize=5\nhello" they start at 18 and parsing goes on at 23.
      trailer.files.back().second = data.substr(at, size);
      at += size;
    } else {
      trailer.values.emplace(key, value);
    }
  }
  return trailer;
}

std::string Utf8(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring Wide(const std::string& utf8) {
  // MultiByteToWideChar treats a length of 0 as an error.
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::wstring OwnPath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring(path, length);
}

std::wstring OwnFolder() {
  const std::wstring path = OwnPath();
  // Adding 1 keeps the backslash: in "C:\Kit\a.exe" the last one is at 6, so 7 characters remain.
  return path.substr(0, path.rfind(L'\\') + 1);
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  // The result is ignored because an existing folder is reported as an error too; a folder that is
  // really missing makes CreateFileW fail.
  SHCreateDirectoryExW(nullptr, path.substr(0, path.rfind(L'\\')).c_str(), nullptr);
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

// Empty fields are kept so that positions hold: "a\t\tb" gives three fields, the middle one empty.
// An empty value gives no fields at all.
std::vector<std::wstring> Fields(const std::string& value) {
  std::vector<std::wstring> fields;
  if (value.empty()) return fields;
  for (size_t start = 0;;) {
    const size_t tab = value.find('\t', start);
    fields.push_back(Wide(value.substr(start, tab - start)));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace kit
