// Sakai question types, answered as a person would and scored as Sakai
// scores them (fixtures/lms/sakai_items.xml).
#include <gtest/gtest.h>

#include "pages/preview_and_evaluate.h"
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
      {"multiple choice: the answer its condition raises", "mc", {{"MC", "A"}}, "1", "Scored as Sakai scores Multiple Choice"},
  });
}

// Samigo keeps an item's points in the score's maxvalue and marks the right
// answers with the Correct feedback, whatever its conditions add.
TEST(SakaiRule, ScoresSamigosKeyAtTheItemsPoints) {
  const auto as = [](const char* type) { return std::string("Scored as Sakai scores ") + type; };
  const std::string mc = as("Multiple Choice"), tf = as("True False"),
                    single = as("Multiple Correct Single Selection"),
                    several = as("Multiple Correct Answer"), fib = as("Fill In the Blank"),
                    numeric = as("Numeric Response"), matching = as("Matching");
  const char* calculated = "Scored as Sakai scores Calculated Question";
  const char* survey = "Not scored here: Sakai surveys ask for opinions";
  const char* essay = "Not scored here: Sakai graders mark these answers";
  ExpectScores(kFile, {
      {"choice right: points with a fraction", "smc", {{"MCSC", "B"}}, "2.500000", mc.c_str()},
      {"choice wrong", "smc", {{"MCSC", "A"}}, "0.000000", mc.c_str()},
      {"choice empty", "smc", {}, "0.000000", mc.c_str()},
      {"true", "stf", {{"TF02", "A"}}, "1", tf.c_str()},
      {"false", "stf", {{"TF02", "B"}}, "0", tf.c_str()},
      {"true, points declared as Float", "sfloat", {{"TF03", "A"}}, "1.500000", tf.c_str()},
      {"false, points declared as Float", "sfloat", {{"TF03", "B"}}, "0.000000", tf.c_str()},
      // 120.5 km in 2 h: 60.25 km/h to within 0.01; 300 km in 4.98 h to within 1%.
      {"both answers", "scalc", {{"v", "60.25"}, {"s", "4.98"}}, "3.000000", calculated},
      {"both within their tolerances", "scalc", {{"v", "60.259"}, {"s", " 5.02 "}}, "3.000000", calculated},
      {"one outside its tolerance", "scalc", {{"v", "60.27"}, {"s", "4.98"}}, "1.500000", calculated},
      {"outside the percentage", "scalc", {{"v", "60.25"}, {"s", "5.04"}}, "1.500000", calculated},
      {"answers as text", "scalc", {{"v", "sixty"}, {"s", ""}}, "0.000000", calculated},
      {"nothing typed", "scalc", {}, "0.000000", calculated},
      {"either right answer", "smcss", {{"MCSS", "B"}}, "3", single.c_str()},
      {"the wrong one", "smcss", {{"MCSS", "C"}}, "0", single.c_str()},
      {"exactly the right boxes", "smcmc", {{"MCMC_A", "A"}, {"MCMC_B", "B"}}, "4", several.c_str()},
      {"one right box", "smcmc", {{"MCMC_A", "A"}}, "0", several.c_str()},
      {"a wrong box as well", "smcmc", {{"MCMC_A", "A"}, {"MCMC_B", "B"}, {"MCMC_C", "C"}}, "0", several.c_str()},
      {"blanks right", "sfib", {{"FIB01", "red"}, {"FIB02", "Blue"}}, "4", fib.c_str()},
      {"blanks: an alternative in capitals, spaces around", "sfib", {{"FIB01", " CRIMSON "}, {"FIB02", "Blue"}}, "4", fib.c_str()},
      {"blanks: case counts where the condition says so", "sfib", {{"FIB01", "red"}, {"FIB02", "blue"}}, "2", fib.c_str()},
      {"blanks wrong", "sfib", {{"FIB01", "green"}, {"FIB02", "red"}}, "0", fib.c_str()},
      {"blanks empty", "sfib", {}, "0", fib.c_str()},
      {"numbers right, one inside its range", "sfin", {{"FIN01", "3.140"}, {"FIN02", "2.71"}}, "2", numeric.c_str()},
      {"number outside its range", "sfin", {{"FIN01", "3.14"}, {"FIN02", "2.8"}}, "1", numeric.c_str()},
      {"numbers as text", "sfin", {{"FIN01", "pi"}, {"FIN02", "e"}}, "0", numeric.c_str()},
      {"both pairs", "smatch", {{"M1", "A"}, {"M2", "B"}}, "6", matching.c_str()},
      {"one pair", "smatch", {{"M1", "A"}, {"M2", "A"}}, "3", matching.c_str()},
      {"no pair", "smatch", {}, "0", matching.c_str()},
      {"survey", "ssurvey", {{"SURV", "A"}}, "", survey},
      {"essay", "sessay", {{"TEXT", "Light scatters."}}, "", essay},
  });
}

TEST(SakaiRule, FeedbackOfEveryStemIsShown) {
  const std::string item = FixtureItem(kFile, "emi");
  const Outcome outcome = Evaluate(item, PostedBody(item, {{"EMI1_C", "C"}}));
  EXPECT_NE(outcome.page.find("The heart filters nothing."), std::string::npos) << outcome.page;
}

// The variables at their minimum, a calculation worked out, a text field
// at each answer blank; no brace or bracket is left.
TEST(SakaiRule, CalculatedQuestionShowsItsValuesAndBlanks) {
  const std::string preview = PreviewItem(FixtureItem(kFile, "scalc"), "", 0);
  EXPECT_NE(preview.find("A car covers 120.5 km in 2 h, or 241 km in twice the time. Its speed is "
                         "<input type='text' name='itm0_v'"),
            std::string::npos)
      << preview;
  EXPECT_NE(preview.find("300 km take it <input type='text' name='itm0_s'"), std::string::npos) << preview;
  EXPECT_EQ(preview.find_first_of("{}[]"), std::string::npos) << preview;
}

}  // namespace
}  // namespace pellmark::lms_test
