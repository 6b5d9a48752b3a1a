#include "render/choice_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pellmark {
namespace {

// A seed always gives the same order: the rows pin each round's two draws,
// the piece first and then its slot (the other way round gives the inverse
// order), and show that fixed pieces keep their slots.
TEST(ShuffleFreeSlotsTest, AFixedSeedGivesThisOrder) {
  constexpr int S = PositionShuffled;
  struct Case {
    const char* name;
    uint32_t seed;
    std::vector<int> positions;
    std::vector<int> order;           // piece per slot afterwards
    std::vector<int> positionsAfter;  // slot per piece afterwards
  };
  const Case cases[] = {
      {"all shuffled", 7, {S, S, S, S, S}, {4, 3, 1, 0, 2}, {3, 2, 4, 1, 0}},
      {"two fixed", 7, {S, 1, S, S, 4, S}, {3, 1, 0, 2, 4, 5}, {2, 1, 3, 0, 4, 5}},
      {"another seed", 1, {S, S, S, S, S}, {3, 0, 1, 4, 2}, {1, 2, 4, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> positions = c.positions;
    std::vector<int> order = c.positions;
    ShuffleRandom random(c.seed);
    ShuffleFreeSlots(positions, order, random);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(positions, c.positionsAfter);
  }
}

}  // namespace
}  // namespace pellmark
