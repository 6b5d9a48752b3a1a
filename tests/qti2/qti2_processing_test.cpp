/*
 * Runs QTI rule trees against an ItemState and checks the outcomes, the flow result and the
 * notices. ProcessingTest declares a response X and three outcomes; Run then sets X, parses a
 * rules tree and runs its children as response rules, and Get reads a variable back as formatted
 * text. Other tests look up standard response-processing templates by address. They also check
 * template processing, which draws values, applies constraints and conditions, and stops at
 * exitTemplate.
 */
#include "qti2/qti2_processing.h"

#include <gtest/gtest.h>

#include <string>

#include "qti2/qti2_processing_templates.h"
#include "qti2/qti2_template.h"

namespace pellmark::qti2 {
namespace {

// An item state with an integer response X and outcomes SCORE (float),
// GRADE (identifier, matched by a table) and LOG (string).
class ProcessingTest : public ::testing::Test {
 protected:
  // GRADE has a match table that maps 1 to "one" and 2 to "two", and any other value to "none".
  ProcessingTest() {
    Declare(R"(<responseDeclaration identifier="X" cardinality="single" baseType="integer">
                 <correctResponse><value>4</value></correctResponse></responseDeclaration>)");
    Declare(R"(<outcomeDeclaration identifier="SCORE" cardinality="single" baseType="float"/>)");
    Declare(R"(<outcomeDeclaration identifier="GRADE" cardinality="single" baseType="identifier">
                 <matchTable defaultValue="none">
                   <matchTableEntry sourceValue="1" targetValue="one"/>
                   <matchTableEntry sourceValue="2" targetValue="two"/>
                 </matchTable></outcomeDeclaration>)");
    Declare(R"(<outcomeDeclaration identifier="LOG" cardinality="single" baseType="string"/>)");
  }

  // The declaration read from the XML is dereferenced without a check, so each snippet here must
  // parse as a declaration.
  void Declare(const char* xml) { state_.Declare(*ReadDeclaration(ParseNode(xml))); }

  // X is set before the rules run, so the conditions see the new value. state_ is shared by every
  // Run in a test, so outcomes from earlier runs stay unless a test resets them.
  RuleFlow Run(std::string_view rules, int x) {
    state_.Set("X", Value::Integer(x));
    const Node processing = ParseNode(rules);
    return RunRules(processing.children, RuleKind::Response, state_);
  }

  // A null value formats as "NULL", which the expectations below use for an outcome that was never
  // set.
  std::string Get(const char* identifier) { return FormatValue(state_.Get(identifier)); }

  ItemState state_;
};

// The first branch whose test holds is the only one run. A negative X exits, which also skips the
// fragment's GRADE lookup; the lookup passes X through GRADE's match table.
constexpr std::string_view kBranches = R"(<responseProcessing>
  <responseCondition>
    <responseIf>
      <lt><variable identifier="X"/><baseValue baseType="integer">0</baseValue></lt>
      <setOutcomeValue identifier="LOG"><baseValue baseType="string">negative</baseValue></setOutcomeValue>
      <exitResponse/>
    </responseIf>
    <responseElseIf>
      <match><variable identifier="X"/><correct identifier="X"/></match>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="integer">2</baseValue></setOutcomeValue>
    </responseElseIf>
    <responseElseIf>
      <isNull><variable identifier="X"/></isNull>
      <setOutcomeValue identifier="LOG"><baseValue baseType="string">empty</baseValue></setOutcomeValue>
    </responseElseIf>
    <responseElse>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="float">0.5</baseValue></setOutcomeValue>
    </responseElse>
  </responseCondition>
  <responseProcessingFragment>
    <lookupOutcomeValue identifier="GRADE"><variable identifier="X"/></lookupOutcomeValue>
  </responseProcessingFragment>
</responseProcessing>)";

TEST_F(ProcessingTest, ConditionsTakeTheFirstBranchThatHolds) {
  // Trace for x=2: it is not below 0, it does not match the correct 4, and it is not null, so the
  // else branch sets SCORE to 0.5 and the lookup gives "two". For x=4, 4 is not in the table, so
  // the lookup gives the default "none".
  const struct {
    int x;
    RuleFlow flow;
    const char* score;
    const char* grade;
    const char* log;
  } cases[] = {
      {-3, RuleFlow::Exit, "NULL", "NULL", "negative"},  // exits before the lookup
      {4, RuleFlow::Continue, "2", "none", "NULL"},       // an integer set into a float
      {2, RuleFlow::Continue, "0.5", "two", "NULL"},
  };
  for (const auto& c : cases) {
    // The three outcomes are reset on each pass, because state_ carries the previous case's
    // values.
    state_.Set("SCORE", Value::Null());
    state_.Set("GRADE", Value::Null());
    state_.Set("LOG", Value::Null());
    EXPECT_EQ(Run(kBranches, c.x), c.flow) << c.x;
    EXPECT_EQ(Get("SCORE"), c.score) << c.x;
    EXPECT_EQ(Get("GRADE"), c.grade) << c.x;
    EXPECT_EQ(Get("LOG"), c.log) << c.x;
  }
  // SCORE was last assigned the integer 2, yet it keeps its declared float type.
  EXPECT_EQ(state_.Get("SCORE").type, BaseType::Float);
}

TEST_F(ProcessingTest, RulesOfAnotherKindOrUnknownAreNoted) {
  // Three notices are expected: a template rule inside response processing, an undeclared outcome
  // and an unknown element. SCORE stays NULL, so the template rule was not applied.
  Run(R"(<responseProcessing>
      <setTemplateValue identifier="SCORE"><baseValue baseType="float">9</baseValue></setTemplateValue>
      <setOutcomeValue identifier="MISSING"><baseValue baseType="float">9</baseValue></setOutcomeValue>
      <wobble/>
    </responseProcessing>)", 1);
  EXPECT_EQ(Get("SCORE"), "NULL");
  EXPECT_EQ(state_.notices().size(), 3u);
}

TEST_F(ProcessingTest, DeepOrLongProcessingStopsWithoutCrashing) {
  std::string deep = "<responseProcessing>";
  // The 3000 nested conditions are all true. SCORE is still expected to be NULL, so the run stops
  // before it reaches the innermost set, without crashing.
  for (int i = 0; i < 3000; ++i) deep += "<responseCondition><responseIf><baseValue baseType=\"boolean\">true</baseValue>";
  deep += R"(<setOutcomeValue identifier="SCORE"><baseValue baseType="float">1</baseValue></setOutcomeValue>)";
  for (int i = 0; i < 3000; ++i) deep += "</responseIf></responseCondition>";
  deep += "</responseProcessing>";
  Run(deep, 1);
  EXPECT_EQ(Get("SCORE"), "NULL");

  // Many rules, each costly: the step budget ends the run.
  std::string costly = "<responseProcessing>";
  // Each rule builds a container of 900 values, and there are 300 rules. The run is expected to
  // return Exit, with the state marked exhausted.
  const std::string rule =
      R"(<setOutcomeValue identifier="SCORE"><containerSize><repeat numberRepeats="900">)"
      R"(<baseValue baseType="integer">1</baseValue></repeat></containerSize></setOutcomeValue>)";
  for (int i = 0; i < 300; ++i) costly += rule;
  costly += "</responseProcessing>";
  EXPECT_EQ(Run(costly, 1), RuleFlow::Exit);
  EXPECT_TRUE(state_.Exhausted());
}

// Searches depth-first for any node with the given name in the tree, the root included.
bool Holds(const Node& node, std::string_view name) {
  if (node.name == name) return true;
  for (const Node& child : node.children) {
    if (Holds(child, name)) return true;
  }
  return false;
}

// Addresses from different QTI versions, relative paths and backslash paths all resolve. A name
// with extra text after a known one, or an empty address, resolves to no template.
TEST(Qti2ProcessingTemplatesTest, StandardTemplatesAreKnownByEveryAddress) {
  const struct {
    const char* url;
    const char* operatorInside;  // nullptr: not a standard template
  } cases[] = {
      {"http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct", "match"},
      {"http://www.imsglobal.org/question/qti_v2p2/rptemplates/map_response.xml", "mapResponse"},
      {"https://purl.imsglobal.org/qti/v3p0/rptemplates/map_response_point.xml",
       "mapResponsePoint"},
      {"https://purl.imsglobal.org/qti/v3p0/rptemplates/CC2_match_basic.xml", "match"},
      {"../rptemplates/CC2_map_response.xml", "mapResponse"},
      {"rptemplates\\match_correct.xml", "match"},
      {"http://example.org/rp/match_correct_plus", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<Node> rules = StandardTemplate(c.url);
    if (c.operatorInside == nullptr) {
      EXPECT_FALSE(rules.has_value()) << c.url;
      continue;
    }
    ASSERT_TRUE(rules.has_value()) << c.url;
    // Whatever the address, the template comes back as a responseProcessing tree.
    EXPECT_EQ(rules->name, "responseProcessing");
    EXPECT_TRUE(Holds(*rules, c.operatorInside)) << c.url;
  }
}

TEST(Qti2TemplateTest, ConstraintThatNeverHoldsLeavesTheDefaults) {
  ItemState state(3);
  state.Declare(*ReadDeclaration(ParseNode(R"(<templateDeclaration identifier="N"
      cardinality="single" baseType="integer"><defaultValue><value>5</value></defaultValue>
      </templateDeclaration>)")));
  // The random integer is between 1 and 3, so it can never exceed 10 and the constraint never
  // holds. N keeps its default of 5, and one notice mentions the constraint.
  const Node rules = ParseNode(R"(<qti-template-processing>
      <qti-set-template-value identifier="N"><qti-random-integer min="1" max="3"/></qti-set-template-value>
      <qti-template-constraint><qti-gt><qti-variable identifier="N"/>
        <qti-base-value base-type="integer">10</qti-base-value></qti-gt></qti-template-constraint>
    </qti-template-processing>)");
  DrawTemplateValues(&rules, state);
  EXPECT_EQ(FormatValue(state.Get("N")), "5");
  ASSERT_EQ(state.notices().size(), 1u);
  EXPECT_NE(state.notices()[0].find("constraint"), std::string::npos);
}

// Template conditions choose a branch by the values drawn so far; the
// branch sets a template value, a response's correct value and an
// outcome's default, and exitTemplate ends the drawing there.
TEST(Qti2TemplateTest, ConditionsSetCorrectAndDefaultValuesAndExit) {
  struct Case {
    int kind;
    std::string_view mode, correct, start;
  };
  const Case cases[] = {
      {1, "easy", "[A]", "1"},
      {2, "hard", "[B]", "2"},
      {3, "NULL", "NULL", "NULL"},
  };
  // A fresh state per case keeps one case's drawn values out of the next.
  for (const Case& c : cases) {
    ItemState state(1);
    for (const char* xml :
         {R"(<templateDeclaration identifier="KIND" cardinality="single" baseType="integer"/>)",
          R"(<templateDeclaration identifier="MODE" cardinality="single" baseType="identifier"/>)",
          R"(<responseDeclaration identifier="R" cardinality="multiple" baseType="identifier"/>)",
          R"(<outcomeDeclaration identifier="START" cardinality="single" baseType="integer"/>)"})
      state.Declare(*ReadDeclaration(ParseNode(xml)));
    // KIND is set to 0 after the condition, so its final value shows whether drawing got past the
    // condition. With kind 3, exitTemplate runs and KIND stays 3.
    const std::string rules =
        R"(<templateProcessing><setTemplateValue identifier="KIND"><baseValue baseType="integer">)" +
        std::to_string(c.kind) + R"(</baseValue></setTemplateValue>
        <templateCondition>
          <templateIf><match><variable identifier="KIND"/><baseValue baseType="integer">1</baseValue></match>
            <setTemplateValue identifier="MODE"><baseValue baseType="identifier">easy</baseValue></setTemplateValue>
            <setCorrectResponse identifier="R"><multiple><baseValue baseType="identifier">A</baseValue></multiple></setCorrectResponse>
            <setDefaultValue identifier="START"><baseValue baseType="integer">1</baseValue></setDefaultValue></templateIf>
          <templateElseIf><match><variable identifier="KIND"/><baseValue baseType="integer">2</baseValue></match>
            <setTemplateValue identifier="MODE"><baseValue baseType="identifier">hard</baseValue></setTemplateValue>
            <setCorrectResponse identifier="R"><multiple><baseValue baseType="identifier">B</baseValue></multiple></setCorrectResponse>
            <setDefaultValue identifier="START"><baseValue baseType="integer">2</baseValue></setDefaultValue></templateElseIf>
          <templateElse><exitTemplate/></templateElse>
        </templateCondition>
        <setTemplateValue identifier="KIND"><baseValue baseType="integer">0</baseValue></setTemplateValue>
      </templateProcessing>)";
    const Node processing = ParseNode(rules);
    DrawTemplateValues(&processing, state);
    EXPECT_EQ(FormatValue(state.Get("MODE")), c.mode) << c.kind;
    // Find is dereferenced directly, and its entry carries the correctResponse and defaultValue
    // that the branches set.
    EXPECT_EQ(FormatValue(state.Find("R")->correctResponse), c.correct) << c.kind;
    EXPECT_EQ(FormatValue(state.Find("START")->defaultValue), c.start) << c.kind;
    // Past the condition only when no branch exited.
    EXPECT_EQ(FormatValue(state.Get("KIND")), c.kind == 3 ? "3" : "0") << c.kind;
  }
}

}  // namespace
}  // namespace pellmark::qti2
