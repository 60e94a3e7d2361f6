#pragma once
// Random access to the bytes of a file, so that code without the Windows API can read archives
// that the platform layer (or a test) opens.
#include <cstddef>
#include <cstdint>

namespace zarvo {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int64_t Size() const = 0;
  // Reads up to size bytes at offset: the count read (fewer only at the end), or -1 when the
  // medium cannot be read.
  virtual int64_t ReadAt(int64_t offset, uint8_t* buffer, size_t size) = 0;
};

}  // namespace zarvo
