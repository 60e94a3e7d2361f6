#include "uninstall/leftover_rules.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

constexpr int64_t kMegabyte = 1024 * 1024;

TEST(PlanLeftovers, OffersTreesUpTo250MegabytesAndNamesTheRoundedSize) {
  struct Case {
    int64_t bytes;
    bool offer;
    int64_t megabytes;
  } const cases[] = {
      {0, true, 0},
      {kMegabyte / 2 - 1, true, 0},
      // Exactly half a megabyte rounds to the even 0, like its neighbours: one question.
      {kMegabyte / 2, true, 0},
      {kMegabyte / 2 + 1, true, 1},
      {3 * kMegabyte / 2, true, 2},  // 1.5 -> 2
      {5 * kMegabyte / 2, true, 2},  // 2.5 -> 2
      {7 * kMegabyte / 2, true, 4},  // 3.5 -> 4
      {kLeftoverLimit, true, 250},
      {kLeftoverLimit + 1, false, 0},
      // Past 2 GB the size must not wrap into an offer.
      {int64_t{5} * 1024 * kMegabyte, false, 0},
  };
  for (const Case& c : cases) {
    const LeftoverPlan plan = PlanLeftovers(c.bytes);
    EXPECT_EQ(plan.offer, c.offer) << c.bytes;
    EXPECT_EQ(plan.megabytes, c.megabytes) << c.bytes;
  }
}

}  // namespace
}  // namespace zarvo
