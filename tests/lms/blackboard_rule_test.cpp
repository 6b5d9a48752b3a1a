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

// "SCORE.max" is what the item declares it is worth.
TEST(BlackboardRule, ScoresTheTypesWrittenWithScoreMaxAtTheirWorth) {
  const auto as = [](const char* type) { return std::string("Scored as Blackboard scores ") + type; };
  const std::string choice = as("Multiple Choice"), trueFalse = as("True/False"),
                    eitherOr = as("Either/Or"), opinion = as("Opinion Scale"),
                    numeric = as("Numeric"), blank = as("Fill in the Blank"),
                    jumbled = as("Jumbled Sentence"), quizBowl = as("Quiz Bowl"),
                    calculated = as("Calculated");
  const char* byHand = "Not scored here: Blackboard grades these answers by hand";
  ExpectScores(kFile, {
      {"choice right (key written on lines of its own)", "~item8", {{"response", "D4E5F6"}}, "3.000000", choice.c_str()},
      {"choice right in other letter case", "~item8", {{"response", "d4e5f6"}}, "3.000000", choice.c_str()},
      {"choice wrong", "~item8", {{"response", "A1B2C3"}}, "0.000000", choice.c_str()},
      {"choice empty", "~item8", {}, "0.000000", choice.c_str()},
      {"true/false right", "~item9", {{"response", "false"}}, "1.000000", trueFalse.c_str()},
      {"true/false wrong", "~item9", {{"response", "true"}}, "0.000000", trueFalse.c_str()},
      {"either/or right", "~item10", {{"response", "yes_no.true"}}, "2.000000", eitherOr.c_str()},
      {"either/or wrong", "~item10", {{"response", "yes_no.false"}}, "0.000000", eitherOr.c_str()},
      {"opinion: the answer the file marks", "~item11", {{"response", "agree1"}}, "5.000000", opinion.c_str()},
      {"opinion: another answer", "~item11", {{"response", "agree3"}}, "0.000000", opinion.c_str()},
      {"numeric within the range", "~item12", {{"response", "1000"}}, "4.000000", numeric.c_str()},
      {"numeric at the edge, written with decimals", "~item12", {{"response", "1005.0"}}, "4.000000", numeric.c_str()},
      {"numeric outside", "~item12", {{"response", "100"}}, "0.000000", numeric.c_str()},
      {"numeric empty", "~item12", {}, "0.000000", numeric.c_str()},
      {"blank right", "~item13", {{"response", "Paris"}}, "2.000000", blank.c_str()},
      {"blank: another answer, other case, blanks around", "~item13", {{"response", " PAREE "}}, "2.000000", blank.c_str()},
      {"blank wrong", "~item13", {{"response", "Lyon"}}, "0.000000", blank.c_str()},
      {"blank empty", "~item13", {}, "0.000000", blank.c_str()},
      {"sentence right", "~item14", {{"a", "w1"}, {"b", "w2"}}, "6.000000", jumbled.c_str()},
      {"sentence half right: partial credit", "~item14", {{"a", "w1"}, {"b", "w3"}}, "3.000000", jumbled.c_str()},
      {"sentence wrong", "~item14", {{"a", "w2"}, {"b", "w1"}}, "0.000000", jumbled.c_str()},
      {"sentence empty", "~item14", {}, "0.000000", jumbled.c_str()},
      {"quiz bowl: question word and answer", "~item15", {{"response", "What is Mars?"}}, "10.000000", quizBowl.c_str()},
      {"quiz bowl: other letter case, other question word", "~item15", {{"response", "which is MARS"}}, "10.000000", quizBowl.c_str()},
      {"quiz bowl: the answer without a question", "~item15", {{"response", "Mars"}}, "0.000000", quizBowl.c_str()},
      {"quiz bowl: wrong answer", "~item15", {{"response", "What is Venus?"}}, "0.000000", quizBowl.c_str()},
      {"quiz bowl empty", "~item15", {}, "0.000000", quizBowl.c_str()},
      {"calculated right with its unit", "~item16", {{"response", "12 cm"}}, "10.000000", calculated.c_str()},
      {"calculated within the tolerance, unit in other case", "~item16", {{"response", "12.4CM"}}, "10.000000", calculated.c_str()},
      {"calculated right without the required unit", "~item16", {{"response", "12"}}, "8.000000", calculated.c_str()},
      {"calculated within the partial credit tolerance", "~item16", {{"response", "13 cm"}}, "5.000000", calculated.c_str()},
      {"calculated: the second answer set's answer", "~item16", {{"response", "10 cm"}}, "0.000000", calculated.c_str()},
      {"calculated empty", "~item16", {}, "0.000000", calculated.c_str()},
      {"essay graded by hand", "~item17", {{"response", "Rain."}}, "", byHand},
      {"another variable set beside SCORE.max", "~item18", {{"response", "new_two"}}, "1.000000", choice.c_str()},
  });
}

TEST(BlackboardRule, ShowsWhatBlackboardShowsForItsKeysAndVariables) {
  const std::string eitherOr = PreviewItem(FixtureItem(kFile, "~item10"), "", 0);
  EXPECT_NE(eitherOr.find("value='yes_no.true'"), std::string::npos) << eitherOr;
  EXPECT_NE(eitherOr.find("Yes"), std::string::npos) << eitherOr;
  EXPECT_EQ(eitherOr.find(">yes_no."), std::string::npos) << eitherOr;
  const std::string calculated = PreviewItem(FixtureItem(kFile, "~item16"), "", 0);
  EXPECT_NE(calculated.find("A rectangle is 3 cm by 4.2 cm; 3 times 4.2 rounded is?"), std::string::npos)
      << calculated;
  EXPECT_EQ(calculated.find("[x]"), std::string::npos) << calculated;
  const std::string sentence = PreviewItem(FixtureItem(kFile, "~item14"), "", 0);
  EXPECT_NE(sentence.find("The <select name='itm0_a'>"), std::string::npos) << sentence;
  EXPECT_NE(sentence.find("<option value='w3'>brown</option></select> dog."), std::string::npos) << sentence;
}

TEST(BlackboardRule, RightAnswersShowTheRightFeedback) {
  for (const auto& [ident, answer] : std::vector<std::pair<std::string, std::string>>{
           {"~item15", "What is Mars?"}, {"~item16", "12 cm"}}) {
    const std::string item = FixtureItem(kFile, ident);
    const Outcome outcome = Evaluate(item, PostedBody(item, {{"response", answer}}));
    EXPECT_NE(outcome.page.find("Well done."), std::string::npos) << ident << outcome.page;
    EXPECT_EQ(outcome.page.find("Not this time."), std::string::npos) << ident << outcome.page;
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
