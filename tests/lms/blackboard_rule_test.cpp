// Blackboard question types, answered as a person would and scored as
// Blackboard scores them (fixtures/lms/blackboard_items.xml; its items have
// no idents, as Blackboard 8 writes them, so they are addressed by place).
#include <gtest/gtest.h>

#include "support/lms_table.h"
#include "response/preview_and_evaluate.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/blackboard_items.xml";
const char kMatching[] = "Scored as Blackboard scores Matching";
const char kAnswers[] = "Scored as Blackboard scores Multiple Answer";

TEST(BlackboardRule, ScoresEachTypeAsBlackboardDoes) {
  struct Case {
    const char* name;
    int place;
    std::vector<std::pair<std::string, std::string>> answers;
    const char* score;
    const char* scoredAs;
  };
  const Case cases[] = {
      {"both pairs", 1, {{"r1", "a1"}, {"r2", "b2"}}, "10.000000", kMatching},
      {"one pair: partial credit", 1, {{"r1", "a1"}, {"r2", "b1"}}, "5.000000", kMatching},
      {"pairs swapped", 1, {{"r1", "a2"}, {"r2", "b1"}}, "0.000000", kMatching},
      {"no pair chosen", 1, {}, "0.000000", kMatching},
      {"right boxes, the missing answer_0 aside", 2, {{"response_answer_1", "answer_1"}, {"response_answer_3", "answer_3"}}, "2.000000", kAnswers},
      {"one right box: half", 2, {{"response_answer_1", "answer_1"}}, "1.000000", kAnswers},
      {"a wrong box takes a share away", 2, {{"response_answer_1", "answer_1"}, {"response_answer_2", "answer_2"}}, "0.000000", kAnswers},
      {"nothing ticked", 2, {}, "0.000000", kAnswers},
      {"short response graded by hand", 3, {{"response", "Because."}}, "", "Not scored here: Blackboard short responses are graded by hand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string item = FixtureItem(kFile, "~item" + std::to_string(c.place));
    const Outcome outcome = Evaluate(item, PostedBody(item, c.answers));
    EXPECT_EQ(outcome.score, c.score) << outcome.page;
    EXPECT_EQ(outcome.scoredAs, c.scoredAs);
  }
}

TEST(BlackboardRule, MatchingPairsTheAnswerBlockByPosition) {
  const std::string item = FixtureItem(kFile, "~item1");
  const std::string preview = PreviewItem(item, "", 0);
  EXPECT_NE(preview.find("<select name='itm0_r1'><option value=''>[ Select ]</option>"
                         "<option value='a1'>Oslo</option><option value='a2'>Stockholm</option>"
                         "</select>"),
            std::string::npos)
      << preview;
  const std::string answers = PreviewItem(FixtureItem(kFile, "~item2"), "", 0);
  EXPECT_NE(answers.find("<input type='checkbox' name='itm0_response_answer_1' value='answer_1'>"),
            std::string::npos)
      << answers;
}

}  // namespace
}  // namespace pellmark::lms_test
