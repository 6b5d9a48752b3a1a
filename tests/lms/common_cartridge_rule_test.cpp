// Common Cartridge assessment items, recognised by their cc_profile
// (fixtures/lms/cartridge_items.xml).
#include <gtest/gtest.h>

#include "support/lms_table.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/cartridge_items.xml";
const char kBlank[] = "Scored as Common Cartridge scores fill-in-the-blank";

TEST(CommonCartridgeRule, AnyListedAnswerFillsTheBlank) {
  struct Case {
    const char* name;
    const char* item;
    std::vector<std::pair<std::string, std::string>> answers;
    const char* score;
    const char* scoredAs;
  };
  const Case cases[] = {
      {"first answer", "fib", {{"colour", "Red"}}, "100.000000", kBlank},
      {"second answer, other letter case, white space around", "fib", {{"colour", " bLUE\t"}}, "100.000000", kBlank},
      {"case=Yes as written", "fib", {{"colour", "YELLOW"}}, "100.000000", kBlank},
      {"case=Yes in other letter case", "fib", {{"colour", "yellow"}}, "0.000000", kBlank},
      {"an answer not listed", "fib", {{"colour", "green"}}, "0.000000", kBlank},
      {"two listed answers typed together", "fib", {{"colour", "red blue"}}, "0.000000", kBlank},
      {"empty", "fib", {{"colour", ""}}, "0.000000", kBlank},
      {"other profiles read literally", "mc", {{"pick", "A"}}, "100.000000", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string item = FixtureItem(kFile, c.item);
    const Outcome outcome = Evaluate(item, PostedBody(item, c.answers));
    EXPECT_EQ(outcome.score, c.score) << outcome.page;
    EXPECT_EQ(outcome.scoredAs, c.scoredAs);
  }
}

}  // namespace
}  // namespace pellmark::lms_test
