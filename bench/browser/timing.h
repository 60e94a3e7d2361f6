/*
 * Times one call with the performance counter and picks figures from collected samples. Both
 * pickers sort their own copy, leaving the caller's order alone, and need at least one sample.
 */
#pragma once
// Timing of one operation in-process, and the figures of many.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zarvo::bench {

inline double Milliseconds(const std::function<void()>& operation) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  operation();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

inline double Quantile(std::vector<double> samples, double q) {
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))];
}

// An even count gives the upper middle: four samples give index 2, where Quantile at 0.5 gives
// index 1.
inline double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace zarvo::bench
