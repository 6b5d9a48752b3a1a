// Fronter question types, answered as a person would and scored as
// Fronter scores them (fixtures/lms/fronter_items.xml).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/lms_table.h"
#include "pages/preview_and_evaluate.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/fronter_items.xml";
const char kChoice[] = "Scored as Fronter scores choices: every condition counts";
const char kSelect[] = "Scored as Fronter scores selections: every condition counts";
const char kByHand[] = "Not scored here: Fronter text answers are graded by hand";

// Fronter names each score variable after its question (SCORE11), so the
// rows read the variable's line of the result.
TEST(FronterRule, ScoresEachTypeAsFronterDoes) {
  struct Row {
    const char* name;
    const char* item;
    std::vector<std::pair<std::string, std::string>> answers;
    const char* shows;  // the score variable's line, or what shows instead
    const char* scoredAs;
  };
  const Row rows[] = {
      {"single choice right, after a condition that holds", "test_40_question_11", {{"Q11", "alt2"}}, "SCORE11 = 1.000000", kChoice},
      {"single choice wrong", "test_40_question_11", {{"Q11", "alt1"}}, "SCORE11 = 0.000000", kChoice},
      {"single choice idents in other letter case", "test_40_question_11", {{"Q11", "ALT2"}}, "SCORE11 = 0.000000", kChoice},
      {"single choice empty", "test_40_question_11", {}, "SCORE11 = 0.000000", kChoice},
      {"several right, halves added as decimals", "test_40_question_12", {{"Q12_alt4", "alt4"}, {"Q12_alt5", "alt5"}}, "SCORE12 = 1.000000", kChoice},
      {"several, one right", "test_40_question_12", {{"Q12_alt5", "alt5"}}, "SCORE12 = 0.500000", kChoice},
      {"several, one right and the wrong one", "test_40_question_12", {{"Q12_alt5", "alt5"}, {"Q12_alt6", "alt6"}}, "SCORE12 = 0.500000", kChoice},
      {"several, nothing ticked", "test_40_question_12", {}, "SCORE12 = 0.000000", kChoice},
      {"short text graded by hand", "test_40_question_13", {{"Q13", "Yes"}}, "Yes", kByHand},
      {"essay graded by hand", "test_40_question_14", {{"Q14", "Wet."}}, "Wet.", kByHand},
      {"select right", "test_40_question_15", {{"Q15", "alt8"}}, "SCORE15 = 1.500000", kSelect},
      {"select wrong", "test_40_question_15", {{"Q15", "alt7"}}, "SCORE15 = 0<br>", kSelect},
      {"select empty", "test_40_question_15", {}, "SCORE15 = 0.000000", kSelect},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string item = FixtureItem(kFile, row.item);
    const Outcome outcome = Evaluate(item, PostedBody(item, row.answers));
    EXPECT_NE(outcome.page.find(row.shows), std::string::npos) << outcome.page;
    EXPECT_EQ(outcome.scoredAs, row.scoredAs);
  }
  const std::string byHand = Evaluate(FixtureItem(kFile, "test_40_question_13"), "").page;
  EXPECT_EQ(byHand.find("SCORE13"), std::string::npos) << byHand;
  // Items named otherwise read literally: the first condition that holds
  // stops the others.
  ExpectScores(kFile, {{"other names", "test_40_question_17", {{"Q17", "a"}}, "1", ""}});
}

TEST(FronterRule, UntypedTextIsHtmlAndEachTypeHasItsForm) {
  struct FormCase {
    const char* item;
    const char* shows;
  };
  const FormCase cases[] = {
      {"test_40_question_11", "<p>Which colour is <b>an elephant</b>?</p>"},
      {"test_40_question_11", "<input type='radio' name='itm0_Q11' value='alt1'> <div style=\"margin-left:10\"><i>blue</i></div>"},
      {"test_40_question_12", "<input type='checkbox' name='itm0_Q12_alt4' value='alt4'> <div style=\"margin-left:10\">You get wet</div>"},
      {"test_40_question_13", "<input type='text' name='itm0_Q13' value=''/>"},
      {"test_40_question_14", "Describe a <i>rainy</i> day."},
      {"test_40_question_14", "<textarea name='itm0_Q14' cols='40' rows='4' wrap='hard'></textarea>"},
      {"test_40_question_15", "<select name='itm0_Q15'><option value=''>[ Select ]</option>"
                              "<option value='alt7'>mouse</option><option value='alt8'>whale</option></select>"},
      {"test_40_question_16", "This is just a <b>text</b> element"},
      {"test_40_question_17", "Not &lt;b&gt;Fronter&#039;s&lt;/b&gt; names"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.item);
    const std::string preview = PreviewItem(FixtureItem(kFile, c.item), "", 0);
    EXPECT_NE(preview.find(c.shows), std::string::npos) << preview;
  }
  const std::string item = FixtureItem(kFile, "test_40_question_11");
  const Outcome outcome = Evaluate(item, PostedBody(item, {{"Q11", "alt2"}}));
  EXPECT_NE(outcome.page.find("Elephants are <b>grey</b>."), std::string::npos) << outcome.page;
}

}  // namespace
}  // namespace pellmark::lms_test
