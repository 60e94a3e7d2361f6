#pragma once
// An archive file on disk (or CD) as the archive reader's byte source.
#include <windows.h>

#include <string>

#include "core/byte_source.h"

namespace zarvo {

class RarFileSource : public ByteSource {
 public:
  explicit RarFileSource(const std::wstring& path);
  ~RarFileSource() override;
  RarFileSource(const RarFileSource&) = delete;
  RarFileSource& operator=(const RarFileSource&) = delete;

  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  int64_t Size() const override { return size_; }
  int64_t ReadAt(int64_t offset, uint8_t* buffer, size_t size) override;

 private:
  HANDLE file_;
  int64_t size_ = 0;
};

}  // namespace zarvo
