#include "common/iso_duration.h"

#include <gtest/gtest.h>

#include <optional>

namespace pellmark {
namespace {

TEST(IsoDurationTest, ReadsEveryDesignatorAndRefusesOtherText) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
  };
  const Case cases[] = {
      {"PT30M", 1800},        {"P0Y0M0DT0H30M0S", 1800}, {"PT1M30.5S", 90.5},
      {"P1DT1H", 90000},      {"P1W", 604800},           {"P1Y1M", (365 + 30) * 86400.0},
      {"-PT5S", -5},          {"P", std::nullopt},       {"PT", std::nullopt},
      {"30", std::nullopt},   {"PT5", std::nullopt},     {"P5H", std::nullopt},
      {"PT1HT2M", std::nullopt}, {"PT1.2.3S", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadIsoDuration(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace pellmark
