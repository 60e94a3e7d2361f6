/*
 * Turns a tree's byte count into the questions to ask; a tree of exactly kLeftoverLimit bytes is
 * still offered.
 */
#include "uninstall/leftover_rules.h"

namespace zarvo {

int64_t RoundedMegabytes(int64_t bytes) {
  constexpr int64_t kMegabyte = 1024 * 1024;
  const int64_t whole = bytes / kMegabyte, rest = bytes % kMegabyte;
  // 2.5 MB stays 2, 3.5 MB becomes 4.
  if (rest > kMegabyte / 2 || (rest == kMegabyte / 2 && whole % 2 == 1)) return whole + 1;
  return whole;
}

LeftoverPlan PlanLeftovers(int64_t treeBytes) {
  if (treeBytes > kLeftoverLimit) return {};
  return {true, RoundedMegabytes(treeBytes)};
}

}  // namespace zarvo
