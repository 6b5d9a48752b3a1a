// Blackboard question types, answered as a person would and scored as
// Blackboard scores them (fixtures/lms/blackboard_items.xml; its items have
// no idents, as Blackboard 8 writes them, so they are addressed by place).
#include <gtest/gtest.h>

#include "support/lms_table.h"
#include "pages/preview_and_evaluate.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/blackboard_items.xml";
const char kMatching[] = "Scored as Blackboard scores Matching";
const char kAnswers[] = "Scored as Blackboard scores Multiple Answer";
const char kOrdering[] = "Scored as Blackboard scores Ordering";
const char kBlanks[] = "Scored as Blackboard scores Fill in the Blank Plus";

TEST(BlackboardRule, ScoresEachTypeAsBlackboardDoes) {
  // Blackboard 8 writes its items without idents: they go by place.
  ExpectScores(kFile, {
      {"both pairs", "~item1", {{"r1", "a1"}, {"r2", "b2"}}, "10.000000", kMatching},
      {"one pair: partial credit", "~item1", {{"r1", "a1"}, {"r2", "b1"}}, "5.000000", kMatching},
      {"pairs swapped", "~item1", {{"r1", "a2"}, {"r2", "b1"}}, "0.000000", kMatching},
      {"no pair chosen", "~item1", {}, "0.000000", kMatching},
      {"right boxes, the missing answer_0 aside", "~item2", {{"response_answer_1", "answer_1"}, {"response_answer_3", "answer_3"}}, "2.000000", kAnswers},
      {"one right box: half", "~item2", {{"response_answer_1", "answer_1"}}, "1.000000", kAnswers},
      {"a wrong box takes a share away", "~item2", {{"response_answer_1", "answer_1"}, {"response_answer_2", "answer_2"}}, "0.000000", kAnswers},
      {"nothing ticked", "~item2", {}, "0.000000", kAnswers},
      {"order right", "~item4", {{"response_1", "answer_2"}, {"response_2", "answer_1"}, {"response_3", "answer_3"}}, "6.000000", kOrdering},
      {"order with one place right: its share", "~item4", {{"response_1", "answer_2"}, {"response_2", "answer_3"}, {"response_3", "answer_1"}}, "2.000000", kOrdering},
      {"order wrong in every place", "~item4", {{"response_1", "answer_3"}, {"response_2", "answer_2"}, {"response_3", "answer_1"}}, "0.000000", kOrdering},
      {"order idents in other letter case", "~item4", {{"response_1", "ANSWER_2"}, {"response_2", "Answer_1"}, {"response_3", "answer_3"}}, "2.000000", kOrdering},
      {"order empty", "~item4", {}, "0.000000", kOrdering},
      {"order right, no partial credit", "~item5", {{"response_1", "answer_2"}, {"response_2", "answer_1"}, {"response_3", "answer_3"}}, "6.000000", kOrdering},
      {"order two places right, no partial credit", "~item5", {{"response_1", "answer_2"}, {"response_2", "answer_1"}}, "0.000000", kOrdering},
      {"blanks right", "~item6", {{"color", "red"}, {"other", "Blue"}}, "4.000000", kBlanks},
      {"blanks: second answer, other letter case, blanks around", "~item6", {{"color", " CRIMSON "}, {"other", "Blue "}}, "4.000000", kBlanks},
      {"blanks: a case-sensitive answer in other letter case", "~item6", {{"color", "Red"}, {"other", "blue"}}, "2.000000", kBlanks},
      {"blanks: one right", "~item6", {{"color", "green"}, {"other", "Blue"}}, "2.000000", kBlanks},
      {"blanks wrong", "~item6", {{"color", "green"}, {"other", "red"}}, "0.000000", kBlanks},
      {"blanks empty", "~item6", {}, "0.000000", kBlanks},
      {"blanks right, no partial credit", "~item7", {{"color", "red"}, {"other", "Blue"}}, "4.000000", kBlanks},
      {"blanks one right, no partial credit", "~item7", {{"color", "red"}, {"other", "blu"}}, "0.000000", kBlanks},
      {"short response graded by hand", "~item3", {{"response", "Because."}}, "", "Not scored here: Blackboard short responses are graded by hand"},
  });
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

TEST(BlackboardRule, BlanksAreFieldsInTheTextAndOrderingIsAListOfPlaces) {
  const std::string blanks = PreviewItem(FixtureItem(kFile, "~item6"), "", 0);
  EXPECT_NE(blanks.find("Roses are <input type='text' name='itm0_color' value=''/>, violets are "
                        "<input type='text' name='itm0_other' value=''/>."),
            std::string::npos)
      << blanks;
  // The accepted answers stay out of the form.
  EXPECT_EQ(blanks.find("crimson"), std::string::npos);
  const std::string order = PreviewItem(FixtureItem(kFile, "~item4"), "", 0);
  EXPECT_NE(order.find("<li><select name='itm0_response_1'><option value=''>[ Select ]</option>"
                       "<option value='answer_1'>"),
            std::string::npos)
      << order;
  EXPECT_NE(order.find("<li><select name='itm0_response_3'>"), std::string::npos) << order;
}

}  // namespace
}  // namespace pellmark::lms_test
