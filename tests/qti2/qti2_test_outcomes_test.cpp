// The test-level operators of outcome processing read the items of the
// test, filtered by section and category and weighted; a test's outcome
// processing runs them over its items' results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qti2/qti2_expression.h"
#include "qti2/qti2_node.h"
#include "qti2/qti2_test_outcomes.h"
#include "qti2/qti2_test_results.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {
namespace {

Declaration Score(std::optional<double> maximum, std::optional<double> minimum) {
  Declaration score;
  score.identifier = "SCORE";
  score.type = BaseType::Float;
  score.normalMaximum = maximum;
  score.normalMinimum = minimum;
  return score;
}

TestItemRecord Item(std::string identifier, std::vector<std::string> sections,
                    std::vector<std::string> categories, double score,
                    std::optional<double> maximum, std::optional<double> minimum) {
  TestItemRecord item;
  item.identifier = std::move(identifier);
  item.sections = std::move(sections);
  item.categories = std::move(categories);
  item.presented = true;
  item.declarations.push_back(Score(maximum, minimum));
  item.values.emplace_back("SCORE", Value::Float(score));
  return item;
}

// A answered right (weight W 2), B answered wrong in a nested section, C
// presented and left alone (no normal maximum), D not selected at all.
std::vector<TestItemRecord> Items() {
  std::vector<TestItemRecord> items;
  items.push_back(Item("A", {"S1"}, {"cat1"}, 1, 1, 0));
  items.back().weights = {{"W", 2}};
  items.back().responded = true;
  items.back().correct = true;
  items.push_back(Item("B", {"S1", "S1a"}, {"cat2"}, 0.5, 2, std::nullopt));
  items.back().responded = true;
  items.back().correct = false;
  items.push_back(Item("C", {"S2"}, {"cat1", "cat2"}, 0, std::nullopt, 0));
  items.back().correct = false;
  items.push_back(Item("D", {"S2"}, {"cat1"}, 9, 9, 0));
  items.back().selected = false;
  items.back().correct = true;
  return items;
}

TEST(Qti2TestOperatorsTest, EachOperatorReadsItsSubsetOfTheTest) {
  const struct {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"<numberSelected/>", "3"},
      {"<numberPresented/>", "3"},
      {"<numberResponded/>", "2"},
      {"<numberCorrect/>", "1"},
      // C was not attempted: not incorrect.
      {"<numberIncorrect/>", "1"},
      {R"(<numberCorrect sectionIdentifier="S1a"/>)", "0"},
      {R"(<numberIncorrect sectionIdentifier="S1"/>)", "1"},
      {R"(<numberSelected includeCategory="cat2"/>)", "2"},
      {R"(<numberSelected excludeCategory="cat2"/>)", "1"},
      {R"(<numberSelected includeCategory="cat1 other" excludeCategory="cat2"/>)", "1"},
      {R"(<qti-number-selected section-identifier="S2"/>)", "1"},
      {R"(<testVariables variableIdentifier="SCORE"/>)", "[1; 0.5; 0]"},
      {R"(<sum><testVariables variableIdentifier="SCORE" weightIdentifier="W"/></sum>)", "2.5"},
      {R"(<testVariables variableIdentifier="SCORE" baseType="identifier"/>)", "NULL"},
      {R"(<testVariables variableIdentifier="NONE"/>)", "NULL"},
      {R"(<sum><outcomeMaximum outcomeIdentifier="SCORE" sectionIdentifier="S1"/></sum>)", "3"},
      {R"(<sum><outcomeMaximum outcomeIdentifier="SCORE" weightIdentifier="W"
                               sectionIdentifier="S1"/></sum>)", "4"},
      // C declares no maximum, B no minimum.
      {R"(<outcomeMaximum outcomeIdentifier="SCORE"/>)", "NULL"},
      {R"(<outcomeMinimum outcomeIdentifier="SCORE" sectionIdentifier="S1"/>)", "NULL"},
      {R"(<qti-outcome-minimum outcome-identifier="SCORE" exclude-category="cat2"/>)", "[0]"},
      {R"(<variable identifier="B.SCORE"/>)", "0.5"},
      {R"(<variable identifier="A.SCORE" weightIdentifier="W"/>)", "2"},
      {R"(<variable identifier="B.SCORE" weightIdentifier="W"/>)", "0.5"},
      {R"(<variable identifier="E.SCORE"/>)", "NULL"},
  };
  const std::vector<TestItemRecord> items = Items();
  for (const auto& c : cases) {
    ItemState state;
    state.testItems = &items;
    EXPECT_EQ(FormatValue(Evaluate(ParseNode(c.expression), state)), c.expected) << c.expression;
  }
}

TEST(Qti2TestOperatorsTest, AnItemAloneHasNoTestToRead) {
  for (const char* expression : {"<numberCorrect/>", R"(<testVariables variableIdentifier="X"/>)",
                                 R"(<outcomeMaximum outcomeIdentifier="X"/>)"}) {
    ItemState state;
    EXPECT_TRUE(Evaluate(ParseNode(expression), state).IsNull()) << expression;
    ASSERT_EQ(state.notices().size(), 1u) << expression;
    EXPECT_NE(state.notices()[0].find("not evaluated for an item"), std::string::npos);
  }
}

TEST(Qti2TestOutcomesTest, TheTestsOutcomeProcessingRunsOverItsItems) {
  XmlDocument test;
  test.Parse(R"(<qti-assessment-test identifier="t" title="T">
  <qti-outcome-declaration identifier="SCORE" cardinality="single" base-type="float"/>
  <qti-outcome-declaration identifier="RIGHT" cardinality="single" base-type="integer"/>
  <qti-outcome-declaration identifier="PASSED" cardinality="single" base-type="boolean">
    <qti-default-value><qti-value>false</qti-value></qti-default-value>
  </qti-outcome-declaration>
  <qti-outcome-declaration identifier="UNSET" cardinality="single" base-type="integer"/>
  <qti-test-part identifier="p"/>
  <qti-outcome-processing>
    <qti-set-outcome-value identifier="SCORE">
      <qti-sum><qti-test-variables variable-identifier="SCORE"/></qti-sum>
    </qti-set-outcome-value>
    <qti-set-outcome-value identifier="RIGHT"><qti-number-correct/></qti-set-outcome-value>
    <qti-outcome-condition>
      <qti-outcome-if>
        <qti-gte><qti-variable identifier="SCORE"/><qti-base-value base-type="float">1.5</qti-base-value></qti-gte>
        <qti-set-outcome-value identifier="PASSED"><qti-base-value base-type="boolean">true</qti-base-value></qti-set-outcome-value>
      </qti-outcome-if>
    </qti-outcome-condition>
  </qti-outcome-processing>
</qti-assessment-test>)");
  const TestOutcomes outcomes = ProcessTestOutcomes(test, TestRootOf(test), Items());
  std::vector<std::string> shown;
  for (const VariableValue& outcome : outcomes.outcomes)
    shown.push_back(outcome.identifier + "=" + FormatValue(outcome.value));
  EXPECT_EQ(shown, (std::vector<std::string>{"SCORE=1.5", "RIGHT=1", "PASSED=true", "UNSET=0"}));
  EXPECT_TRUE(outcomes.notices.empty());
}

}  // namespace
}  // namespace pellmark::qti2
