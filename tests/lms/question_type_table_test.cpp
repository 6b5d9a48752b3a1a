// What a rule built on a table of question types answers, for a type with
// a row, a row that leaves things to the literal reading, and a type
// without a row.
#include "lms/question_type_table.h"

#include <gtest/gtest.h>

#include "response/response_processor.h"

namespace pellmark {
namespace {

int scored = 0;

bool CountScore(ResponseProcessor&) {
  ++scored;
  return true;
}

constexpr QuestionTypeRow kTypes[] = {
    {.name = "essay", .score = CountScore, .scoredAs = "Not scored here: graded by hand"},
    {.name = "text_only", .takesAnswers = false},
    {.name = "hot_spot_question", .score = CountScore, .scoresWithoutResprocessing = true},
};

class TestRule final : public TabledItemRule {
 public:
  TestRule() : TabledItemRule(kTypes) {}
  std::string_view Name() const override { return "Test LMS"; }
  std::string QuestionType(const XmlDocument&, int) const override { return ""; }
  using TabledItemRule::Known;
};

TEST(QuestionTypeTable, EachAnswerComesFromTheTypesRow) {
  struct Case {
    const char* type;
    bool known;
    bool scores;  // its own scorer ran
    const char* scoredAs;
    bool takesAnswers;
    bool withoutResprocessing;
  };
  const Case cases[] = {
      {"essay", true, true, "Not scored here: graded by hand", true, false},
      {"text_only", true, false, "Scored as Test LMS scores text-only", false, false},
      {"hot_spot_question", true, true, "Scored as Test LMS scores hot-spot", true, true},
      {"Essay", false, false, "Scored as Test LMS scores Essay", true, false},
      {"", false, false, "Scored as Test LMS scores ", true, false},
  };
  const TestRule rule;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(rule.Known(c.type), c.known ? c.type : "");
    ResponseProcessor processor;
    scored = 0;
    EXPECT_EQ(rule.Score(processor, c.type), c.scores);
    EXPECT_EQ(scored, c.scores ? 1 : 0);
    EXPECT_EQ(rule.ScoredAsLine(c.type), c.scoredAs);
    EXPECT_EQ(rule.TakesAnswers(c.type), c.takesAnswers);
    EXPECT_EQ(rule.ScoresWithoutResprocessing(c.type), c.withoutResprocessing);
  }
}

}  // namespace
}  // namespace pellmark
