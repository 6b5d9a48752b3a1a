#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "render/free_slots.h"
#include "render/scan_integer.h"

namespace pellmark {
namespace {

TEST(ScanIntegerTest, ReadsLikePercentI) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* text;
    size_t pos;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"3", 0, 3},           {"  -12 4", 0, -12},   {"+7", 0, 7},
      {"010", 0, 8},         {"0x1F", 0, 31},       {"0X1f", 0, 31},
      {"12px", 0, 12},       {"0", 0, 0},           {"0x", 0, 0},
      {"0xg", 0, 0},         {"09", 0, 0},          {"abc", 0, std::nullopt},
      {"", 0, std::nullopt}, {"-", 0, std::nullopt}, {"   ", 0, std::nullopt},
      {"1 2 3", 1, 2},       {"1 2 3", 5, std::nullopt},
      {"2147483647", 0, kMax}, {"2147483648", 0, kMax},
      {"-2147483648", 0, kMin}, {"-99999999999999999999", 0, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScanInteger(c.text, c.pos), c.expected);
  }
}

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
  EXPECT_EQ(all.TakeNth(4), 4u);
  EXPECT_EQ(all.TakeNth(0), 0u);
  EXPECT_EQ(all.TakeNth(2), 3u);
  EXPECT_EQ(all.FreeCount(), 2u);
}

}  // namespace
}  // namespace pellmark
