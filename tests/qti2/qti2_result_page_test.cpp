// The result page of a QTI 2.x or 3.0 item shows the item again below its
// outcomes: the answers in their fields, the feedback the outcomes call
// for, and for an adaptive item a form that carries the attempt on.

#include "qti2/qti2_result_page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/text_file.h"
#include "qti2/qti2_item_file.h"
#include "qti2/qti2_item_page.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {
namespace {

class Item {
 public:
  static Item FromFixture(const std::string& name) {
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(std::string(PELLMARK_FIXTURES) + "/qti2/" + name,
                             &text, &error))
        << error;
    return Item(std::move(text));
  }
  explicit Item(std::string text) { xml_.Parse(std::move(text)); }

  std::string Result(std::string_view body) const {
    return ItemResultHtml(xml_, ItemRootOf(xml_), body, ItemFiles{},
                          "file:///pkg/");
  }
  std::string Preview(uint32_t seed = 1) const {
    return PreviewItemHtml(xml_, ItemRootOf(xml_), "file:///pkg/", seed);
  }

 private:
  XmlDocument xml_;
};

bool Has(const std::string& page, std::string_view text) {
  return page.find(text) != std::string::npos;
}

// The item again comes after the outcomes, which stay where they were.
std::string ItemPart(const std::string& page) {
  const size_t outcomes = page.find("<table class=\"qti-outcomes\">");
  const size_t item = page.find("<div class=\"qti-item\"");
  EXPECT_NE(outcomes, std::string::npos) << page;
  EXPECT_NE(item, std::string::npos) << page;
  EXPECT_LT(outcomes, item) << page;
  return item == std::string::npos ? "" : page.substr(item);
}

TEST(Qti2ResultPageTest, FeedbackFollowsTheOutcomesAfterProcessingOnly) {
  const Item planets = Item::FromFixture("feedback_planets.xml");
  struct Case {
    std::string_view body;
    std::vector<std::string_view> shown;
    std::vector<std::string_view> hidden;
  };
  const Case cases[] = {
      // Right: the "show" block and the modal feedback with its printed
      // score; the "hide" block of the same identifier goes.
      {"seed=1&response%3ARESPONSE=MERCURY&response%3ARESPONSE=VENUS",
       {"Well done.", "<h4>Correct</h4>",
        "Score: <span class=\"qti-printed-variable\">1.0</span>"},
       {"Look at the map again.", "Mars lies beyond"}},
      // Wrong: the inline feedback of the choice the multiple outcome holds.
      {"seed=1&response%3ARESPONSE=MARS&response%3ARESPONSE=VENUS",
       {"Look at the map again.", "(Mars lies beyond the Earth.)"},
       {"Well done.", "qti-modal-feedback"}},
      // Nothing answered: the outcomes lack the identifiers.
      {"seed=1",
       {"Look at the map again."},
       {"Well done.", "Mars lies beyond", "Correct"}},
  };
  for (const Case& c : cases) {
    const std::string item = ItemPart(planets.Result(c.body));
    for (std::string_view text : c.shown)
      EXPECT_TRUE(Has(item, text)) << c.body << "\n" << text;
    for (std::string_view text : c.hidden)
      EXPECT_FALSE(Has(item, text)) << c.body << "\n" << text;
  }
  // Before the first attempt no feedback shows, "hide" blocks included;
  // template blocks and printed variables show the values drawn.
  const std::string preview = planets.Preview();
  for (std::string_view text :
       {"Look at the map again.", "Well done.", "Mars lies beyond", "Correct"})
    EXPECT_FALSE(Has(preview, text)) << text;
  EXPECT_TRUE(Has(preview, "<span class=\"qti-printed-variable\">108</span>"))
      << preview;
  EXPECT_TRUE(Has(preview, "kilometres"));
  EXPECT_FALSE(Has(preview, "miles"));
}

TEST(Qti2ResultPageTest, QtiThreeFeedbackAndTemplatesFollowTheSameRules) {
  const Item item(
      R"(<qti-assessment-item xmlns="http://www.imsglobal.org/xsd/imsqti_asiv3p0" identifier="q" title="Q">
    <qti-response-declaration identifier="R" cardinality="single" base-type="identifier">
      <qti-correct-response><qti-value>Y</qti-value></qti-correct-response></qti-response-declaration>
    <qti-outcome-declaration identifier="SCORE" cardinality="single" base-type="float"/>
    <qti-outcome-declaration identifier="FB" cardinality="single" base-type="identifier"/>
    <qti-template-declaration identifier="MODE" cardinality="single" base-type="identifier">
      <qti-default-value><qti-value>easy</qti-value></qti-default-value></qti-template-declaration>
    <qti-item-body>
      <qti-template-block template-identifier="MODE" identifier="easy" show-hide="hide"><p>Hard version</p></qti-template-block>
      <qti-template-block template-identifier="MODE" identifier="easy" show-hide="show"><p>Easy version</p></qti-template-block>
      <qti-inline-choice-interaction response-identifier="R">
        <qti-inline-choice identifier="X">x</qti-inline-choice><qti-inline-choice identifier="Y">y</qti-inline-choice>
      </qti-inline-choice-interaction>
      <qti-feedback-inline outcome-identifier="FB" identifier="R" show-hide="show">Told you.</qti-feedback-inline>
    </qti-item-body>
    <qti-response-processing>
      <qti-set-outcome-value identifier="FB"><qti-base-value base-type="identifier">R</qti-base-value></qti-set-outcome-value>
    </qti-response-processing>
    <qti-modal-feedback outcome-identifier="FB" identifier="R" show-hide="hide">Never.</qti-modal-feedback>
  </qti-assessment-item>)");
  const std::string page = ItemPart(item.Result("seed=2&response%3AR=Y"));
  EXPECT_TRUE(Has(page, "Easy version")) << page;
  EXPECT_FALSE(Has(page, "Hard version")) << page;
  EXPECT_TRUE(Has(page, "<span class=\"qti-feedback-inline\">Told you.</span>"))
      << page;
  EXPECT_FALSE(Has(page, "Never.")) << page;
  EXPECT_TRUE(Has(page, R"(<option value="Y" selected>y</option>)")) << page;
  EXPECT_TRUE(Has(page, R"(<select name="response:R" disabled>)")) << page;
}

// A cloned item shows the values it drew wherever the item asks for them:
// printed, in MathML and in an object's parameter; the result page, drawn
// again with the posted seed, shows the same.
TEST(Qti2ResultPageTest, ClonedItemShowsItsValuesOnBothPages) {
  const Item item = Item::FromFixture("cloned_sum.xml");
  for (uint32_t seed : {3u, 11u}) {
    const std::string preview = item.Preview(seed);
    const size_t first = preview.find("<span class=\"qti-printed-variable\">");
    ASSERT_NE(first, std::string::npos) << preview;
    const std::string a(1, preview[first + 35]);
    const std::string b(
        1, preview[preview.find("<span class=\"qti-printed-variable\">",
                                first + 1) +
                   35]);
    const std::string math = "<math><mn>" + a + "</mn><mo>+</mo><mn>" + b +
                             "</mn><mo>=</mo><mi>x</mi></math>";
    const std::string param = "<param name=\"count\" value=\"" + a + "\">";
    EXPECT_TRUE(Has(preview, math)) << preview;
    EXPECT_TRUE(Has(preview, param)) << preview;
    const std::string page =
        item.Result("seed=" + std::to_string(seed) + "&response%3ARESPONSE=" +
                    std::to_string(std::stoi(a) + std::stoi(b)));
    EXPECT_TRUE(Has(page, "<tr><td>SCORE</td><td>1</td></tr>")) << page;
    const std::string result = ItemPart(page);
    EXPECT_TRUE(Has(result, math)) << result;
    EXPECT_TRUE(Has(result, param)) << result;
  }
}

// Every kind of field shows what the form posted and takes nothing more.
TEST(Qti2ResultPageTest, AnswersComeBackInTheirFieldsDisabled) {
  const Item item(
      R"(<assessmentItem xmlns="http://www.imsglobal.org/xsd/imsqti_v2p2" identifier="all" title="All">
    <itemBody>
      <choiceInteraction responseIdentifier="C" maxChoices="2">
        <simpleChoice identifier="A">a</simpleChoice><simpleChoice identifier="B">b</simpleChoice></choiceInteraction>
      <p><textEntryInteraction responseIdentifier="T"/></p>
      <extendedTextInteraction responseIdentifier="E"/>
      <orderInteraction responseIdentifier="O">
        <simpleChoice identifier="P">p</simpleChoice><simpleChoice identifier="Q">q</simpleChoice></orderInteraction>
      <gapMatchInteraction responseIdentifier="G"><gapText identifier="W" matchMax="1">w</gapText>
        <p>One <gap identifier="G1"/> two <gap identifier="G2"/></p></gapMatchInteraction>
      <matchInteraction responseIdentifier="M">
        <simpleMatchSet><simpleAssociableChoice identifier="M1" matchMax="1">m1</simpleAssociableChoice></simpleMatchSet>
        <simpleMatchSet><simpleAssociableChoice identifier="N1" matchMax="1">n1</simpleAssociableChoice></simpleMatchSet></matchInteraction>
      <selectPointInteraction responseIdentifier="S" maxChoices="1"><object type="image/png" data="map.png"/></selectPointInteraction>
      <sliderInteraction responseIdentifier="L" lowerBound="0" upperBound="10" step="1"/>
      <uploadInteraction responseIdentifier="U"/>
    </itemBody></assessmentItem>)");
  const std::string page = ItemPart(item.Result(
      "seed=1&response%3AC=A&response%3AC=B&response%3AT=Paris+%3Cb%3E&response%3AE=two%0Alines"
      "&response%3AO=Q&response%3AO=P&response%3AG=&response%3AG=W+G2&response%3AM=M1+N1"
      "&point-x%3AS=12&point-y%3AS=34&response%3AL=7&response%3AU=essay.pdf"));
  const std::string_view expected[] = {
      R"(name="response:C" value="A" checked disabled>)",
      R"(name="response:C" value="B" checked disabled>)",
      R"(<input type="text" name="response:T" value="Paris &lt;b&gt;" disabled>)",
      R"(disabled>two
lines</textarea>)",
      // Each place of the order keeps its own choice.
      R"(<li><select name="response:O" disabled><option value=""></option><option value="P">p</option><option value="Q" selected>q</option></select></li>)"
      R"(<li><select name="response:O" disabled><option value=""></option><option value="P" selected>p</option>)",
      R"(<option value="W G1">w</option></select>)",
      R"(<option value="W G2" selected>w</option>)",
      R"(value="M1 N1" checked disabled>)",
      R"(name="point-x:S" value="12" disabled>)",
      R"(name="point-y:S" value="34" disabled>)",
      R"(value="7" disabled oninput=)",
      R"(<output>7</output>)",
      R"(disabled> <span class="qti-handed-in">essay.pdf</span>)",
  };
  for (std::string_view text : expected)
    EXPECT_TRUE(Has(page, text)) << text << "\n" << page;
  EXPECT_FALSE(Has(page, "<form")) << page;
}

TEST(Qti2ResultPageTest, AdaptiveItemIsAnsweredAgainUntilCompleted) {
  const Item item = Item::FromFixture("adaptive_hint.xml");
  // The end-attempt button posts its response true: the hint shows, the
  // attempt is not complete, and the page offers to answer again with the
  // outcomes carried in hidden fields.
  const std::string first = item.Result("seed=5&response%3AHINT=true");
  EXPECT_TRUE(Has(first, "<tr><td>HINTS</td><td>1</td></tr>")) << first;
  EXPECT_TRUE(Has(first, "Attempt 1, completion status: unknown")) << first;
  EXPECT_TRUE(Has(first, "Hint: not the first one.")) << first;
  EXPECT_TRUE(Has(first, "<form action=\"\" method=\"POST\">")) << first;
  for (std::string_view field :
       {R"(name="attempt" value="1")", R"(name="outcome:HINTS" value="1")",
        R"(name="outcome:SHOWN" value="HINT")", R"(name="seed" value="5")"})
    EXPECT_TRUE(Has(first, field)) << field;
  EXPECT_FALSE(Has(first, "disabled")) << first;

  // The next post carries them on; the button not pressed is false.
  const std::string second = item.Result(
      "seed=5&response%3ARESPONSE=B&attempt=1&outcome%3ASCORE=0&outcome%3AHINTS=1"
      "&outcome%3ASHOWN=HINT&outcome%3AcompletionStatus=unknown");
  EXPECT_TRUE(Has(second, "<td>HINT</td><td>false</td>")) << second;
  EXPECT_TRUE(Has(second, "<tr><td>HINTS</td><td>1</td></tr>")) << second;
  EXPECT_TRUE(Has(second, "<tr><td>SCORE</td><td>1</td></tr>")) << second;
  EXPECT_TRUE(Has(second, "Attempt 2, completion status: completed")) << second;
  EXPECT_TRUE(Has(second, "Hint: not the first one.")) << second;
  EXPECT_FALSE(Has(second, "<form")) << second;
  EXPECT_TRUE(Has(second, R"(value="B" checked disabled>)")) << second;
}

// The carried state comes back from the page: it is read as the item
// declares it, and what does not fit is dropped, never trusted.
TEST(Qti2ResultPageTest, CarriedStateIsReadAgainByTheDeclarations) {
  const Item item = Item::FromFixture("adaptive_hint.xml");
  struct Case {
    std::string_view body;
    std::string_view expected;
  };
  const Case cases[] = {
      // Not a number of ours: a first attempt.
      {"seed=5&attempt=-3&outcome%3AHINTS=4&response%3AHINT=true",
       "<tr><td>HINTS</td><td>1</td></tr>"},
      {"seed=5&attempt=99999999999999999999&response%3AHINT=true",
       "Attempt 1,"},
      // An integer outcome that is not one is NULL, and so is its sum.
      {"seed=5&attempt=2&outcome%3AHINTS=lots&response%3AHINT=true",
       "<tr><td>HINTS</td><td>NULL</td></tr>"},
      {"seed=5&attempt=2&outcome%3AHINTS=lots&response%3AHINT=true",
       "Attempt 3,"},
      // An undeclared outcome is not taken in.
      {"seed=5&attempt=1&outcome%3AINVENTED=1&response%3AHINT=true",
       "Attempt 2,"},
  };
  for (const Case& c : cases) {
    const std::string page = item.Result(c.body);
    EXPECT_TRUE(Has(page, c.expected)) << c.body << "\n" << page;
    EXPECT_FALSE(Has(page, "INVENTED")) << c.body;
  }
}

}  // namespace
}  // namespace pellmark::qti2
