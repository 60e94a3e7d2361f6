// Times the small picture's decoding: a JPEG file read and decoded at the scale the program
// chooses (or a fixed one), as often as asked, and prints the median and fastest time of one
// decode. The Windows build goes through the program's own loader, bitmap included; the native
// build runs the same decoder on the file's bytes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/jpeg_decoder.h"
#ifdef _WIN32
#include "browser/picture_loading.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

int Decode(const char* path, const zarvo::JpegScaleChoice& choose) {
#ifdef _WIN32
  const std::string narrow(path);
  return zarvo::LoadJpegPicture(std::wstring(narrow.begin(), narrow.end()), choose).Width();
#else
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(file.tellg()));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return zarvo::DecodeJpeg(bytes, choose).width;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FILE.JPG small|1|2|4 ITERATIONS\n", argv[0]);
    return 2;
  }
  const std::string scale = argv[2];
  const int fixed = scale == "small" ? 0 : std::atoi(scale.c_str());
  const zarvo::JpegScaleChoice choose = [fixed](int width, int height) {
    return fixed != 0 ? fixed : zarvo::SmallPictureScale(width, height);
  };
  const int iterations = std::max(1, std::atoi(argv[3]));
  std::vector<double> micros;
  int width = 0;
  try {
    width = Decode(argv[1], choose);  // warm the file cache and the code
    for (int i = 0; i < iterations; ++i) {
      const auto start = Clock::now();
      Decode(argv[1], choose);
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::sort(micros.begin(), micros.end());
  std::printf("decoded width %d, %d runs: median %.1f us, fastest %.1f us\n", width, iterations,
              micros[micros.size() / 2], micros.front());
  return 0;
}
