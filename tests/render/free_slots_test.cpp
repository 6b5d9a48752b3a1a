/*
 * Checks that FreeSlots.TakeNth(n) returns the index of the n-th slot (counted from 0) that is
 * still free, and marks that slot taken. FreeCount reports how many slots are left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/free_slots.h"

namespace pellmark {
namespace {

TEST(FreeSlotsTest, TakesTheNthFreeSlotLikeALinearScan) {
  const std::vector<bool> start = {false, true, true, false, true, true,
                                   true,  false, true, true, true, false, true};
  // Take ranks in a scrambled order and compare with a plain scan.
  for (size_t seed = 0; seed < 13; ++seed) {
    SCOPED_TRACE(seed);
    FreeSlots slots(start);
    std::vector<bool> model = start;
    size_t freeCount = 0;
    for (bool f : start) freeCount += f ? 1 : 0;
    EXPECT_EQ(slots.FreeCount(), freeCount);
    size_t draw = seed;
    while (slots.FreeCount() > 0) {
      // The rule draw*7+3 gives a repeatable scrambled rank within the current free count. Each
      // seed starts a different sequence.
      const size_t n = (draw = draw * 7 + 3) % slots.FreeCount();
      size_t expected = 0;
      for (size_t seen = 0;; ++expected) {
        if (model[expected] && seen++ == n) break;
      }
      EXPECT_EQ(slots.TakeNth(n), expected);
      model[expected] = false;
    }
  }
}

TEST(FreeSlotsTest, EmptyAndFullSets) {
  FreeSlots none(std::vector<bool>{});
  EXPECT_EQ(none.FreeCount(), 0u);
  FreeSlots all(std::vector<bool>(5, true));
  // With all five slots free, rank 4 is slot 4 and rank 0 is slot 0. That leaves 1, 2 and 3, so
  // rank 2 is now slot 3.
  EXPECT_EQ(all.TakeNth(4), 4u);
  EXPECT_EQ(all.TakeNth(0), 0u);
  EXPECT_EQ(all.TakeNth(2), 3u);
  EXPECT_EQ(all.FreeCount(), 2u);
}

}  // namespace
}  // namespace pellmark
