#pragma once
// What the user is asked about the files an uninstall left in the item's folder.
#include <cstdint>

namespace zarvo {

// Trees above this size are never offered for deletion: too much to be leftovers.
inline constexpr int64_t kLeftoverLimit = 262'144'000;

struct LeftoverPlan {
  bool offer = false;     // ask whether to delete the tree at all
  int64_t megabytes = 0;  // 0: delete on the first Yes; else ask again naming this many MB
};

// The tree's size in megabytes rounded to the nearest whole number, halves to even.
int64_t RoundedMegabytes(int64_t bytes);

LeftoverPlan PlanLeftovers(int64_t treeBytes);

}  // namespace zarvo
