#include "common/scan_integer.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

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
      {"1 2 3", 1, 2},       {"1 2 3", 5, std::nullopt}, {"\v\f\r7", 0, 7},
      {"2147483647", 0, kMax}, {"2147483648", 0, kMax},
      {"-2147483648", 0, kMin}, {"-99999999999999999999", 0, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScanInteger(c.text, c.pos), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
