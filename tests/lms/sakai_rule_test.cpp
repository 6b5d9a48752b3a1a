// Sakai question types, answered as a person would and scored as Sakai
// scores them (fixtures/lms/sakai_items.xml).
#include <gtest/gtest.h>

#include "support/lms_table.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/sakai_items.xml";
const char kMatching[] = "Scored as Sakai scores Extended Matching Items";

TEST(SakaiRule, ScoresEachTypeAsSakaiDoes) {
  ExpectScores(kFile, {
      {"every stem right", "emi", {{"EMI1_A", "A"}, {"EMI1_B", "B"}, {"EMI2_C", "C"}}, "6", kMatching},
      {"one stem right", "emi", {{"EMI1_A", "A"}, {"EMI1_B", "B"}}, "4", kMatching},
      {"a wrong option takes a point from its stem", "emi",
       {{"EMI1_A", "A"}, {"EMI1_B", "B"}, {"EMI1_C", "C"}, {"EMI2_C", "C"}}, "5", kMatching},
      {"a stem with only wrong options stays at its floor", "emi",
       {{"EMI1_C", "C"}, {"EMI1_D", "D"}, {"EMI2_C", "C"}}, "2", kMatching},
      {"nothing ticked", "emi", {}, "0", kMatching},
      {"multiple choice reads literally", "mc", {{"MC", "A"}}, "1", ""},
  });
}

TEST(SakaiRule, FeedbackOfEveryStemIsShown) {
  const std::string item = FixtureItem(kFile, "emi");
  const Outcome outcome = Evaluate(item, PostedBody(item, {{"EMI1_C", "C"}}));
  EXPECT_NE(outcome.page.find("The heart filters nothing."), std::string::npos) << outcome.page;
}

}  // namespace
}  // namespace pellmark::lms_test
