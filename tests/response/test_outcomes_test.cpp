/*
 * Checks how an assessment's outcomes_processing turns two scored items into test outcomes. It
 * covers the default summed SCORE, declared variables with limits and cut values, renaming,
 * metadata conditions and weights, BestKfromN's K, feedback tests and an unknown model. A fixture
 * parses an assessment holding a choice item and an essay, then hands both scored objects to
 * ProcessTestOutcomes.
 */
#include "response/test_outcomes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_host.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

// Two items told apart by their metadata; `processing` goes into the
// assessment.
std::string Assessment(const std::string& processing) {
  // The choice item gives its type through a qtimetadatafield label and entry. The essay gives it
  // through a bare qmd_itemtype element, plus a qmd_weighting of 4, so conditions must read both
  // forms.
  return "<questestinterop><assessment ident='A'>" + processing +
         "<section ident='S'>"
         "<item ident='mc'><itemmetadata><qtimetadata><qtimetadatafield>"
         "<fieldlabel>qmd_itemtype</fieldlabel><fieldentry>MCQ</fieldentry>"
         "</qtimetadatafield></qtimetadata></itemmetadata></item>"
         "<item ident='essay'><itemmetadata><qmd_itemtype>Essay</qmd_itemtype>"
         "<qmd_weighting>4</qmd_weighting></itemmetadata></item>"
         "</section></assessment></questestinterop>";
}

class TestOutcomesTest : public ::testing::Test {
 protected:
  std::vector<TestOutcome> Outcomes(const std::string& processing) {
    qti_.Parse(Assessment(processing));
    // FindNext from -1 finds the first item; from mc, it finds the one after it.
    const int mc = qti_.FindNext("item", -1);
    const int essay = qti_.FindNext("item", mc);
    // The choice question is right, the essay half done.
    std::vector<ScoredObject> objects(2);
    // Score 1 of 1, answered and right, weight 1. The essay is answered, 5 of 10, not right,
    // weight 1, with no penalty.
    objects[0] = {mc, 1, 1, true, true, 1, 0.5};
    objects[1] = {essay, 5, 10, true, false, 1, 0};
    return ProcessTestOutcomes(qti_, qti_.FindNext("assessment", -1), objects);
  }

  RecordingHost host_;
  // Declared after host_, so the host it points to is built first.
  XmlDocument qti_{&host_};
};

TEST_F(TestOutcomesTest, WithoutProcessingTheScoresAreSummed) {
  const std::vector<TestOutcome> outcomes = Outcomes("");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].name, "SCORE");
  // The sum is 1 + 5 against 1 + 10, and with no cut value there is no pass or fail.
  EXPECT_EQ(outcomes[0].value, 6);
  EXPECT_EQ(outcomes[0].maximum, 11);
  EXPECT_EQ(outcomes[0].passed, std::nullopt);
}

TEST_F(TestOutcomesTest, ProcessingReadsItsModelVariableConditionsAndParameters) {
  struct Case {
    const char* name;
    std::string processing;
    std::string variable;
    double value;
    double maximum;
    std::optional<bool> passed;
  };
  // TOTAL is clipped from 6 to its maxvalue of 5, which meets the cut. WeightedSumofScores weighs
  // the essay by its qmd_weighting of 4, giving 1 + 4·5 of 1 + 4·10. NEQ Essay keeps only the
  // choice item, weighed 3. K=1 keeps the best score, 5, and the largest maximum, 10.
  // GuessingPenalty gives 1 against 2 items, lifted to the minimum of 1.5, still under the cut of
  // 2.
  const Case cases[] = {
      {"declared variable, limits and cut value",
       "<outcomes_processing scoremodel='SumofScores'><outcomes>"
       "<decvar varname='TOTAL' maxvalue='5' cutvalue='5'/></outcomes></outcomes_processing>",
       "TOTAL", 5, 5, true},
      {"map_output renames",
       "<outcomes_processing scoremodel='NumberCorrect'>"
       "<map_output varname='SCORE'>RIGHT</map_output></outcomes_processing>",
       "RIGHT", 1, 2, std::nullopt},
      {"the item's own qmd_weighting weighs it",
       "<outcomes_processing scoremodel='WeightedSumofScores'/>", "SCORE", 1 + 4 * 5, 1 + 4 * 10,
       std::nullopt},
      {"a condition keeps the items whose metadata it names",
       "<outcomes_processing scoremodel='SumofScores'><objects_condition>"
       "<outcomes_metadata mdname='qmd_itemtype' mdoperator='EQ'>Essay</outcomes_metadata>"
       "</objects_condition></outcomes_processing>",
       "SCORE", 5, 10, std::nullopt},
      {"a condition's objects_parameter weighs what it keeps",
       "<outcomes_processing scoremodel='ParameterWeightedSumofScores'><objects_condition>"
       "<outcomes_metadata mdname='qmd_itemtype' mdoperator='NEQ'>Essay</outcomes_metadata>"
       "<objects_parameter pname='qmd_weighting'>3</objects_parameter>"
       "</objects_condition></outcomes_processing>",
       "SCORE", 3, 3, std::nullopt},
      {"BestKfromN takes K from its processing_parameter",
       "<outcomes_processing scoremodel='BestKfromN'>"
       "<processing_parameter pname='K'>1</processing_parameter></outcomes_processing>",
       "SCORE", 5, 10, std::nullopt},
      {"a minimum lifts a low value, a missed cut value fails",
       "<outcomes_processing scoremodel='GuessingPenalty'><outcomes>"
       "<decvar minvalue='1.5' cutvalue='2'/></outcomes></outcomes_processing>",
       "SCORE", 1.5, 2, false},
  };
  for (const Case& c : cases) {
    const std::vector<TestOutcome> outcomes = Outcomes(c.processing);
    ASSERT_EQ(outcomes.size(), 1u) << c.name;
    EXPECT_EQ(outcomes[0].name, c.variable) << c.name;
    EXPECT_DOUBLE_EQ(outcomes[0].value, c.value) << c.name;
    EXPECT_DOUBLE_EQ(outcomes[0].maximum, c.maximum) << c.name;
    EXPECT_EQ(outcomes[0].passed, c.passed) << c.name;
    EXPECT_EQ(outcomes[0].note, "") << c.name;
  }
}

TEST_F(TestOutcomesTest, FeedbackTestsNameTheFeedbackOfTheValueReached) {
  const std::string tests =
      "<outcomes_feedback_test><test_variable><variable_test testoperator='GTE'>6"
      "</variable_test></test_variable><displayfeedback linkrefid='Pass'/>"
      "</outcomes_feedback_test>"
      "<outcomes_feedback_test><test_variable><variable_test testoperator='LT'>6"
      "</variable_test></test_variable><displayfeedback linkrefid='Fail'/>"
      "</outcomes_feedback_test>"
      "<outcomes_feedback_test><test_variable><variable_test varname='RIGHT' testoperator='EQ'>1"
      "</variable_test></test_variable><displayfeedback linkrefid='OneRight'/>"
      "</outcomes_feedback_test>";
  // The first processing sums SCORE to 6. Its tests without a varname test SCORE, so GTE 6 matches
  // and LT 6 does not. The RIGHT test reads the variable declared by the second processing, which
  // NumberCorrect sets to 1.
  const std::vector<TestOutcome> outcomes =
      Outcomes("<outcomes_processing>" + tests + "</outcomes_processing>" +
               "<outcomes_processing scoremodel='NumberCorrect'><outcomes><decvar varname='RIGHT'/>"
               "</outcomes></outcomes_processing>");
  ASSERT_EQ(outcomes.size(), 2u);
  // Feedback ids keep the order of the tests that matched.
  EXPECT_EQ(outcomes[0].feedbackIds, (std::vector<std::string>{"Pass", "OneRight"}));
  EXPECT_EQ(outcomes[1].value, 1);
}

TEST_F(TestOutcomesTest, AnUnknownModelSumsWithANote) {
  const std::vector<TestOutcome> outcomes =
      Outcomes("<outcomes_processing scoremodel='MedianOfScores'/>");
  ASSERT_EQ(outcomes.size(), 1u);
  // The unknown model falls back to the sum 1 + 5, and the note names the model it could not read.
  EXPECT_EQ(outcomes[0].value, 6);
  EXPECT_NE(outcomes[0].note.find("MedianOfScores"), std::string::npos);
}

}  // namespace
}  // namespace pellmark
