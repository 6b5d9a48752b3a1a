// End to end in the window: LMS question types and the newer QTI shapes
// answered by typing, choosing and clicking, with the score shown.
#include <gtest/gtest.h>

#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

const std::string kLms = std::string(PELLMARK_FIXTURES) + "/lms";

TEST_F(GuiTest, CanvasBlanksMatchingAndCalculatedAnsweredByTypingAndChoosing) {
  ProgramRun run = RunPellmark(kLms + "/canvas_items.xml", R"(wait QTI Items
js document.querySelector("a[href='#fimb']").click()
wait Roses are
js document.querySelector("input[name='itm0_response_5fcolor0']").value = ' RED'; document.querySelector("input[name='itm0_response_5fcolor1']").value = 'Blue'; document.querySelector("input[type='submit']").click()
wait Scored as Canvas scores fill-in-multiple-blanks
print-js 'blanks ' + document.body.innerText.match(/SCORE = [0-9.]+/)
js document.querySelector("a[href='#list']").click()
wait QTI Items
js document.querySelector("a[href='#matching']").click()
wait Match the make
js document.querySelector("select[name='itm0_response_5f1']").value = '71'; document.querySelector("select[name='itm0_response_5f2']").value = '72'; document.querySelector("select[name='itm0_response_5f3']").value = '71'; document.querySelector("input[type='submit']").click()
wait Scored as Canvas scores matching
print-js 'matching ' + document.body.innerText.match(/SCORE = [0-9.]+/)
js document.querySelector("a[href='#list']").click()
wait QTI Items
js document.querySelector("a[href='#calculated']").click()
wait What is 5 plus 3?
js document.querySelector("input[name='itm0_response1']").value = '8.0'; document.querySelector("input[type='submit']").click()
wait Scored as Canvas scores calculated
print-js 'calculated ' + document.body.innerText.match(/SCORE = [0-9.]+/)
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: blanks SCORE = 100.000000\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: matching SCORE = 66.660000\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: calculated SCORE = 100.000000\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

TEST_F(GuiTest, HotspotAnsweredByAClickOnThePicture) {
  // A mouse click 20 across and 25 down the picture: inside the sun's
  // rectangle (10,10 to 50,40).
  ProgramRun run = RunPellmark(kLms + "/qti_shapes.xml", R"(wait QTI Items
js document.querySelector("a[href='#hotspot_xy']").click()
wait Click the sun.
js var p = document.querySelector("input[name='itm0_XY']"); var r = p.getBoundingClientRect(); p.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, view: window, clientX: r.left + 20, clientY: r.top + 25}))
wait Clicked at
print-js 'clicked ' + document.body.innerText.match(/Clicked at [0-9]+, [0-9]+/)
print-js 'score ' + document.body.innerText.match(/SCORE = [0-9.]+/)
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: clicked Clicked at 20, 25\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: score SCORE = 1\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

TEST_F(GuiTest, CanvasHotSpotScoredByAClickOnThePicture) {
  // The picture (200 by 100) has its area from a tenth to a half of its
  // width and height: 20 to 100 across, 10 to 50 down.
  ProgramRun run = RunPellmark(kLms + "/canvas_items.xml", R"(wait QTI Items
js document.querySelector("a[href='#hotspot']").click()
wait This spot is hot
wait-js document.querySelector("input[name='itm0_response1']").width == 200
js var p = document.querySelector("input[name='itm0_response1']"); var r = p.getBoundingClientRect(); p.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, view: window, clientX: r.left + 60, clientY: r.top + 30}))
wait Scored as Canvas scores hot-spot
print-js 'clicked ' + document.body.innerText.match(/Clicked at [0-9]+, [0-9]+/)
print-js 'score ' + document.body.innerText.match(/SCORE = [0-9.]+/)
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: clicked Clicked at 60, 30\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: score SCORE = 100.000000\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

TEST_F(GuiTest, ResponseTimeMeasuredByThePageScoresDurationConditions) {
  // The right answer well within the hour (1), and a time sent at all (10).
  ProgramRun run = RunPellmark(std::string(PELLMARK_FIXTURES) + "/response/timed_item.xml",
                               R"(wait QTI Items
js document.querySelector("a[href='#timed']").click()
wait Which letter comes first?
js document.querySelector("input[name='itm0_Q'][value='A']").click(); document.querySelector("input[type='submit']").click()
wait SCORE =
print-js 'score ' + document.body.innerText.match(/SCORE = [0-9.]+/)
print-js 'unknown ' + document.body.innerText.includes('response time is unknown')
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: score SCORE = 11\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: unknown false\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

}  // namespace
