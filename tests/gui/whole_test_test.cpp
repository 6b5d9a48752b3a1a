// Taking a whole test in the window: from the item list to the test's form,
// one Submit, and the result page with the total.
#include <gtest/gtest.h>

#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

TEST_F(GuiTest, ATestIsTakenWholeAndItsTotalShown) {
  ProgramRun run = RunPellmark(std::string(PELLMARK_FIXTURES) + "/test/small_test.xml",
                               R"(wait Take the test
js document.querySelector("a[href='#~take-test']").click()
wait Question 4
print-js 'seed ' + document.querySelector("input[name='testseed']").value
js document.querySelectorAll("input[type='radio'][value='B']").forEach(function (r) { r.click(); }); document.querySelector("input[type='submit']").click()
wait Test outcome
print
js document.querySelector("a[href^='#~take-test-']").click()
wait Question 4
print-js 'again ' + document.querySelector("input[name='testseed']").value
quit
)");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "4 of 4")) << run.out;
  EXPECT_TRUE(Contains(run.out, "(passed)")) << run.out;
  EXPECT_TRUE(Contains(run.out, "Well done.")) << run.out;
  // Taking it again draws with the same seed.
  const size_t seed = run.out.find("js: seed ");
  ASSERT_NE(seed, std::string::npos) << run.out;
  const std::string value = run.out.substr(seed + 9, run.out.find('\n', seed) - seed - 9);
  EXPECT_TRUE(Contains(run.out, "js: again " + value)) << run.out;
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

TEST_F(GuiTest, TheTakeTheTestCommandTakesAQuestionBankWhole) {
  // A bank's item list keeps its plain rows; the command reaches it.
  ProgramRun run = RunPellmark(std::string(PELLMARK_FIXTURES) + "/test/small_bank.xml",
                               R"(wait Largest planet
print-js 'links ' + document.querySelectorAll("a[href^='#~take-test']").length
command take-test
wait Question 2
js document.querySelectorAll("input[type='radio'][value='B']").forEach(function (r) { r.click(); }); document.querySelector("input[type='submit']").click()
wait Test outcome
print
open )" + std::string(PELLMARK_FIXTURES) + R"(/pages/items.xml
wait Second q1
command take-test
sleep 300
quit
)");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: links 0")) << run.out;
  EXPECT_TRUE(Contains(run.out, "2 of 2")) << run.out;
  EXPECT_TRUE(Contains(run.out, "pellmark message: There is no test to take")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

}  // namespace
