// Items written to the Common Cartridge profile, answered as a person would
// and scored as the cartridge means them (fixtures/lms/cartridge_items.xml).
#include <gtest/gtest.h>

#include "support/lms_table.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/cartridge_items.xml";
const char kBlank[] =
    "Scored as Common Cartridge scores fill-in-the-blank: any one of the listed answers is right";

TEST(CommonCartridgeRule, ScoresEachProfileAsTheCartridgeMeansIt) {
  ExpectScores(kFile, {
      {"first listed answer", "fib", {{"response1", "Oslo"}}, "100.000000", kBlank},
      {"second listed answer, other letter case", "fib", {{"response1", "CHRISTIANIA"}}, "100.000000", kBlank},
      {"wrong answer", "fib", {{"response1", "Bergen"}}, "0.000000", kBlank},
      {"empty", "fib", {{"response1", ""}}, "0.000000", kBlank},
      {"case Yes: listed spelling", "fibcase", {{"response1", "FE"}}, "100.000000", kBlank},
      {"case Yes: unlisted spelling", "fibcase", {{"response1", "fe"}}, "0", kBlank},
      {"multiple response reads literally", "mc", {{"response1_a", "a"}, {"response1_b", "b"}}, "100.000000", ""},
      {"multiple response with a wrong box", "mc",
       {{"response1_a", "a"}, {"response1_b", "b"}, {"response1_c", "c"}}, "0", ""},
  });
}

TEST(CommonCartridgeRule, RightAnswerShowsItsFeedback) {
  const std::string item = FixtureItem(kFile, "fib");
  const Outcome outcome = Evaluate(item, PostedBody(item, {{"response1", "christiania"}}));
  EXPECT_NE(outcome.page.find("Right."), std::string::npos) << outcome.page;
}

}  // namespace
}  // namespace pellmark::lms_test
