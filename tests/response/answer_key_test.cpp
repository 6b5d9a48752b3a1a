#include "response/answer_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmark {
namespace {

using Values = std::vector<std::string>;

const char kChoices[] =
    "<response_lid ident='R' rcardinality='%s'><render_choice>"
    "<response_label ident='A'><material><mattext>Bergen</mattext></material></response_label>"
    "<response_label ident='B'><material><mattext>Oslo</mattext></material></response_label>"
    "<response_label ident='C'><material><mattext>Paris</mattext></material></response_label>"
    "</render_choice></response_lid>";

std::string Choices(const std::string& cardinality) {
  std::string text = kChoices;
  return text.replace(text.find("%s"), 2, cardinality);
}

std::string Entry(const std::string& kind) {
  return "<response_" + kind + " ident='R'><render_fib><response_label ident='F'/></render_fib>"
         "</response_" + kind + ">";
}

std::string Item(const std::string& response, const std::string& conditions,
                 const std::string& decvar = "<decvar/>") {
  return "<item ident='i'><presentation><material><mattext>Q</mattext></material>" + response +
         "</presentation><resprocessing><outcomes>" + decvar + "</outcomes>" + conditions +
         "</resprocessing><itemfeedback ident='right'><material><mattext>Well done"
         "</mattext></material></itemfeedback></item>";
}

std::string Condition(const std::string& test, const std::string& actions) {
  return "<respcondition><conditionvar>" + test + "</conditionvar>" + actions + "</respcondition>";
}

std::string Continuing(const std::string& test, const std::string& actions) {
  return "<respcondition continue='Yes'><conditionvar>" + test + "</conditionvar>" + actions +
         "</respcondition>";
}

std::string Set(const std::string& points) { return "<setvar action='Set'>" + points + "</setvar>"; }
std::string Add(const std::string& points) { return "<setvar action='Add'>" + points + "</setvar>"; }

struct KeyCase {
  const char* name;
  std::string item;
  Values values;          // the key's answer to response R
  double score;           // what it scores
  Values alternatives{};  // other single answers as good
  Values mustNotChoose{};
  std::string range{};
  Values areas{};
  bool caseMatters = false;
};

// One small item per form of condition; each key is what a teacher would
// write down for the item.
TEST(AnswerKey, FollowsEachFormOfCondition) {
  const std::string rightFeedback = "<displayfeedback linkrefid='right'/>";
  const std::vector<KeyCase> cases = {
      {"single choice", Item(Choices("Single"),
                             Condition("<varequal respident='R'>A</varequal>", Set("0")) +
                                 Condition("<varequal respident='R'>B</varequal>", Set("1"))),
       {"B"}, 1},
      {"two right choices of one", Item(Choices("Single"),
                                        Condition("<or><varequal respident='R'>A</varequal>"
                                                  "<varequal respident='R'>C</varequal></or>",
                                                  Set("2"))),
       {"A"}, 2, {"C"}},
      {"all of them and not the third",
       Item(Choices("Multiple"),
            Condition("<and><varequal respident='R'>A</varequal><varequal respident='R'>B"
                      "</varequal><not><varequal respident='R'>C</varequal></not></and>",
                      Set("3"))),
       {"A", "B"}, 3, {}, {"C"}},
      {"order by index",
       Item(Choices("Ordered"),
            Condition("<varequal respident='R' index='1'>C</varequal>"
                      "<varequal respident='R' index='2'>A</varequal>"
                      "<varequal respident='R' index='3'>B</varequal>",
                      Set("1"))),
       {"C", "A", "B"}, 1},
      {"typed text, either spelling",
       Item(Entry("str"), Condition("<or><varequal respident='R'>Oslo</varequal>"
                                    "<varequal respident='R'>Christiania</varequal></or>",
                                    Set("1"))),
       {"Oslo"}, 1, {"Christiania"}},
      {"typed text whose case counts",
       Item(Entry("str"), Condition("<varequal respident='R' case='Yes'>NaCl</varequal>", Set("1"))),
       {"NaCl"}, 1, {}, {}, "", {}, true},
      {"text holding a word",
       Item(Entry("str"), Condition("<varsubstring respident='R'>photo</varsubstring>", Set("1"))),
       {"photo"}, 1},
      {"a number exactly", Item(Entry("num"), Condition("<varequal respident='R'>42</varequal>", Set("5"))),
       {"42"}, 5},
      {"a number in a range",
       Item(Entry("num"), Condition("<vargt respident='R'>2.5</vargt><varlte respident='R'>7</varlte>",
                                    Set("1"))),
       {"3"}, 1, {}, {}, "more than 2.5 and at most 7"},
      {"a number outside what is refused",
       Item(Entry("num"), Condition("<varlt respident='R'>20</varlt>"
                                    "<not><varlt respident='R'>10</varlt></not>",
                                    Set("1"))),
       {"10"}, 1, {}, {}, "less than 20"},
      {"a point inside an area",
       Item("<response_xy ident='R'><render_hotspot><material><matimage uri='m.png'/></material>"
            "</render_hotspot></response_xy>",
            Condition("<varinside respident='R' areatype='Rectangle'>10,20,30,40</varinside>", Set("1"))),
       {"25", "40"}, 1, {}, {}, "", {"Rectangle 10,20,30,40"}},
      {"pairs",
       Item("<response_grp ident='R' rcardinality='Multiple'><render_choice>"
            "<response_label ident='A'/><response_label ident='B'/>"
            "<response_label ident='1'/><response_label ident='2'/></render_choice></response_grp>",
            Continuing("<varequal respident='R'>A 1</varequal>", Add("1")) +
                Continuing("<varequal respident='R'>B 2</varequal>", Add("1"))),
       {"A 1", "B 2"}, 2},
      {"the larger of two Sets",
       Item(Choices("Single"),
            Condition("<varequal respident='R'>A</varequal>", Set("1")) +
                Condition("<varequal respident='R'>C</varequal>", Set("4") + rightFeedback)),
       {"C"}, 4},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AnswerKey key = DeriveAnswerKey(c.item, nullptr);
    ASSERT_TRUE(key.Derived()) << key.notDerived;
    ASSERT_EQ(key.responses.size(), 1u);
    const ResponseKey& part = key.responses[0];
    EXPECT_EQ(part.ident, "R");
    EXPECT_EQ(part.values, c.values);
    EXPECT_DOUBLE_EQ(key.score, c.score);
    EXPECT_EQ(part.alternatives, c.alternatives);
    EXPECT_EQ(part.mustNotChoose, c.mustNotChoose);
    EXPECT_EQ(part.range, c.range);
    EXPECT_EQ(part.areas, c.areas);
    EXPECT_EQ(part.caseMatters, c.caseMatters);
    EXPECT_EQ(key.scoreVariable, "SCORE");
  }
}

TEST(AnswerKey, ChoicesThatAddUpAreAllTickedAndWrongOnesNamed) {
  const std::string item = Item(
      Choices("Multiple"),
      Continuing("<varequal respident='R'>A</varequal>", Add("1")) +
          Continuing("<varequal respident='R'>B</varequal>", Add("-1")) +
          Continuing("<varequal respident='R'>C</varequal>",
                     Add("1") + "<displayfeedback linkrefid='right'/>"),
      "<decvar maxvalue='2'/>");
  const AnswerKey key = DeriveAnswerKey(item, nullptr);
  ASSERT_TRUE(key.Derived()) << key.notDerived;
  EXPECT_EQ(key.responses[0].values, (Values{"A", "C"}));
  EXPECT_EQ(key.responses[0].mustNotChoose, (Values{"B"}));
  EXPECT_DOUBLE_EQ(key.score, 2);
  EXPECT_DOUBLE_EQ(key.responses[0].points, 2);
  EXPECT_EQ(key.maxValue, "2");
  EXPECT_EQ(key.feedbackIds, "right\n");
}

TEST(AnswerKey, PointsAreSharedOutByResponse) {
  const std::string item =
      "<item><presentation>" + Entry("str") +
      "<response_num ident='N'><render_fib/></response_num></presentation><resprocessing>"
      "<outcomes><decvar/></outcomes>" +
      Continuing("<varequal respident='R'>red</varequal>", Add("1")) +
      Continuing("<varequal respident='N'>7</varequal>", Add("2")) + "</resprocessing></item>";
  const AnswerKey key = DeriveAnswerKey(item, nullptr);
  ASSERT_TRUE(key.Derived()) << key.notDerived;
  ASSERT_EQ(key.responses.size(), 2u);
  EXPECT_DOUBLE_EQ(key.responses[0].points, 1);
  EXPECT_DOUBLE_EQ(key.responses[1].points, 2);
  EXPECT_DOUBLE_EQ(key.score, 3);
  EXPECT_EQ(key.Answer(), (KeyAnswer{{"N", {"7"}}, {"R", {"red"}}}));
}

TEST(AnswerKey, SaysWhyWhenItCanNotBeDerived) {
  const struct {
    const char* name;
    std::string item;
    const char* why;
  } cases[] = {
      {"an essay", Item(Entry("str"), Condition("<other/>", "")), "no answer scores more"},
      {"no processing",
       "<item><presentation>" + Choices("Single") + "</presentation></item>",
       "it has no response processing"},
      {"nothing to answer",
       "<item><presentation><material><mattext>Read</mattext></material></presentation>"
       "<resprocessing/></item>",
       "it takes no answer"},
      {"an extension condition",
       Item(Entry("str"), Condition("<var_extension>x</var_extension>", Set("1"))),
       "extension condition"},
      {"a choice the item lacks",
       Item(Choices("Multiple"), Condition("<varequal respident='R'>A</varequal>"
                                           "<varequal respident='R'>Z</varequal>",
                                           Set("1"))),
       "asks for choices the item does not offer (Z)"},
      {"every answer scores the same",
       Item(Choices("Single"), Condition("<varequal respident='R'>A</varequal>", Set("0"))),
       "no answer scores more"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnswerKey key = DeriveAnswerKey(c.item, nullptr);
    EXPECT_FALSE(key.Derived());
    EXPECT_NE(key.notDerived.find(c.why), std::string::npos) << key.notDerived;
  }
}

TEST(AnswerKey, HostileNestingEndsWithAKeyOrAReason) {
  std::string deep;
  for (int i = 0; i < 400; ++i) deep += "<not>";
  deep += "<varequal respident='R'>A</varequal>";
  for (int i = 0; i < 400; ++i) deep += "</not>";
  const AnswerKey key = DeriveAnswerKey(Item(Choices("Single"), Condition(deep, Set("1"))), nullptr);
  EXPECT_TRUE(key.Derived() || !key.notDerived.empty());
}

}  // namespace
}  // namespace pellmark
