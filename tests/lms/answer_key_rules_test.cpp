// The answer key of items an LMS rule scores: the key comes through the
// rule, and answering the key as a person would scores the full points.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "form/read_number.h"
#include "pages/answer_key_page.h"
#include "support/lms_table.h"

namespace pellmark::lms_test {
namespace {

TEST(AnswerKeyRules, KeyOfEachRuleScoresFullPoints) {
  const struct {
    const char* name;
    const char* file;
    const char* item;
    KeyAnswer answer;  // the key
    double full;       // what it scores
  } cases[] = {
      {"Canvas calculated: the shown variable set's answer", "lms/canvas_items.xml", "calculated",
       {{"response1", {"8.0"}}}, 100},
      {"Canvas short answer: one of the answers its condition lists", "lms/canvas_items.xml",
       "short", {{"response1", {"Oslo"}}}, 100},
      {"Canvas numerical: the exact answer over the range worth half",
       "lms/canvas_items.xml", "numerical", {{"response1", {"4"}}}, 100},
      {"D2L arithmetic: the formula to the precision, and the units", "lms/d2l_items.xml", "ar",
       {{"arNUM", {"9.0"}}, {"arSTR", {"cm"}}}, 100},
      {"Blackboard calculated: the first answer set's answer and unit",
       "lms/blackboard_items.xml", "~item16", {{"response", {"12 cm"}}}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string itemXml = FixtureItem(c.file, c.item);
    const AnswerKey key = ItemAnswerKey(itemXml);
    ASSERT_TRUE(key.Derived()) << key.notDerived;
    EXPECT_EQ(key.Answer(), c.answer);
    EXPECT_DOUBLE_EQ(key.score, c.full);
    std::vector<std::pair<std::string, std::string>> typed;
    for (const auto& [ident, values] : key.Answer()) typed.emplace_back(ident, values.front());
    const Outcome outcome = Evaluate(itemXml, PostedBody(itemXml, typed));
    EXPECT_DOUBLE_EQ(ReadNumber(outcome.score), c.full) << outcome.page;
  }
}

TEST(AnswerKeyRules, QuestionsMarkedByHandHaveNoKey) {
  const struct {
    const char* file;
    const char* item;
  } cases[] = {
      {"lms/canvas_items.xml", "essay"},
      {"lms/d2l_items.xml", "la"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const AnswerKey key = ItemAnswerKey(FixtureItem(c.file, c.item));
    EXPECT_FALSE(key.Derived());
    EXPECT_NE(key.notDerived.find("marked by hand"), std::string::npos) << key.notDerived;
  }
}

}  // namespace
}  // namespace pellmark::lms_test
