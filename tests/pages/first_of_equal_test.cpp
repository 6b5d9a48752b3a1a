#include "pages/first_of_equal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmark {
namespace {

// The plain answer: for each string, the first index holding the same text.
std::vector<uint32_t> FirstByComparingAll(const std::vector<std::string>& strings) {
  std::vector<uint32_t> first(strings.size());
  for (uint32_t n = 0; n < strings.size(); ++n) {
    first[n] = n;
    for (uint32_t k = 0; k < n; ++k) {
      if (strings[k] == strings[n]) {
        first[n] = k;
        break;
      }
    }
  }
  return first;
}

std::vector<std::string> ManyWithRepeats() {
  // Enough strings that the table's slots collide and wrap around.
  std::vector<std::string> strings;
  for (int n = 0; n < 3000; ++n)
    strings.push_back(n % 3 == 0 ? "q" + std::to_string(n % 97) : "q" + std::to_string(n));
  return strings;
}

TEST(FirstOfEqualTest, EachStringPointsAtTheFirstEqualOne) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"", "", "a", ""},
      {"a", "b", "c"},
      {"a", "A", "a ", "a", "b", "a"},
      {"item", std::string("item\0x", 6), "item"},
      ManyWithRepeats(),
  };
  for (const std::vector<std::string>& strings : cases) {
    const std::vector<uint32_t> first = FirstOfEqual(
        static_cast<uint32_t>(strings.size()),
        [&strings](uint32_t n) { return std::string_view(strings[n]); });
    EXPECT_EQ(first, FirstByComparingAll(strings)) << strings.size() << " strings";
  }
}

}  // namespace
}  // namespace pellmark
