#include "ui/zoom_steps.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(ZoomStepsTest, StepsUpAndDownAndStopsAtTheEnds) {
  struct Case {
    double current;
    bool larger;
    double expected;
  };
  const Case cases[] = {
      {1.0, true, 1.1},  {1.0, false, 0.9},       {1.1, false, 1.0},
      {3.0, true, 3.0},  {0.3, false, 0.3},       {1.2, true, 1.25},
      {1.2, false, 1.1}, {1.1000001, true, 1.25},  // read back with noise
      {5.0, false, 3.0}, {0.1, true, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << (c.larger ? " up" : " down"));
    EXPECT_DOUBLE_EQ(NextZoomFactor(c.current, c.larger), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
