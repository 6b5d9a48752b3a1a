// End to end in the window: a QTI 2.x/3.0 item answered, scored and, when
// adaptive, answered again from its result page.
#include <gtest/gtest.h>

#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

const std::string kQti2 = std::string(PELLMARK_FIXTURES) + "/qti2";

TEST_F(GuiTest, AdaptiveQti2ItemIsAnsweredAgainFromItsResultPage) {
  ProgramRun run = RunPellmark(kQti2 + "/adaptive_hint.xml", R"(wait QTI Items
js document.querySelector("a[href='#hint']").click()
wait Which letter comes second?
js document.querySelector("button[name='response:HINT']").click()
wait Hint: not the first one.
print-js 'first ' + document.body.innerText.match(/Attempt [0-9]+, completion status: [a-z]+/)
js document.querySelector("input[value='B']").click(); document.querySelector("input[name='Submit']").click()
wait completion status: completed
print-js 'second ' + document.body.innerText.match(/Attempt [0-9]+, completion status: [a-z]+/) + ' ' + document.querySelector("input[value='B']").checked + ' ' + document.querySelector("input[value='B']").disabled
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(
      Contains(run.out, "js: first Attempt 1, completion status: unknown\n"))
      << run.out;
  EXPECT_TRUE(Contains(
      run.out,
      "js: second Attempt 2, completion status: completed true true\n"))
      << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

}  // namespace
