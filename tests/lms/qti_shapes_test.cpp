// The QTI 1.2 response shapes beyond choice lists and single entry fields,
// answered as a person would and scored as QTI 1.2 reads their conditions
// (fixtures/lms/qti_shapes.xml).
#include <gtest/gtest.h>

#include "support/lms_table.h"
#include "pages/preview_and_evaluate.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/qti_shapes.xml";

TEST(QtiShapes, EachShapeScoresByItsConditions) {
  struct Case {
    const char* name;
    const char* item;
    std::vector<std::pair<std::string, std::string>> answers;
    const char* score;
    const char* review;  // shows the answer as submitted; "" to skip
  };
  const Case cases[] = {
      {"click inside the rectangle", "hotspot_xy", {{"XY.x", "20"}, {"XY.y", "25"}}, "1", "Clicked at 20, 25"},
      {"click on the rectangle's corner", "hotspot_xy", {{"XY.x", "50"}, {"XY.y", "40"}}, "1", ""},
      {"click inside the ellipse", "hotspot_xy", {{"XY.x", "155"}, {"XY.y", "52"}}, "2", ""},
      {"click elsewhere", "hotspot_xy", {{"XY.x", "100"}, {"XY.y", "90"}}, "0", ""},
      {"no click", "hotspot_xy", {}, "0", "Not clicked"},
      {"hotspot area chosen", "hotspot_lid", {{"L", "B"}}, "1", "value='B' checked disabled> B"},
      {"other hotspot area", "hotspot_lid", {{"L", "C"}}, "0", ""},
      {"slider at the answer", "slider", {{"N", "340"}}, "1", "<b>340</b>"},
      {"slider elsewhere", "slider", {{"N", "330"}}, "0", ""},
      {"both pairs", "grp", {{"G_NO", "NO C1"}, {"G_SE", "SE C2"}}, "2", "<option value='NO C1' selected>"},
      {"one pair", "grp", {{"G_NO", "NO C1"}, {"G_SE", "SE C1"}}, "1", ""},
      {"pairs swapped", "grp", {{"G_NO", "NO C2"}, {"G_SE", "SE C1"}}, "0", ""},
      {"order given", "ordered", {{"O_1", "M"}, {"O_2", "V"}, {"O_3", "E"}}, "1", "<option value='V' selected>"},
      {"order left empty", "ordered", {}, "0", ""},
      {"field without a label", "fib_nolabel", {{"F", "red"}}, "1", "value='red' size='10' maxlength='10' disabled/>"},
      {"field without a label, letter case", "fib_nolabel", {{"F", "RED"}}, "1", ""},
      {"field without a label, wrong", "fib_nolabel", {{"F", "blue"}}, "0", ""},
      {"single label ticked", "lid_one", {{"Y", "yes"}}, "1", "value='yes' checked disabled>"},
      {"single label left: unanswered", "lid_one", {}, "-1", ""},
      {"subset chosen", "media", {{"R_A", "A"}, {"R_B", "B"}}, "1", ""},
      {"one outside the subset", "media", {{"R_A", "A"}, {"R_C", "C"}}, "0", ""},
      {"nothing chosen is no subset", "media", {}, "0", ""},
      {"slider stop chosen", "slider_stops", {{"S", "C"}}, "1", "value='C' checked disabled> 13"},
      {"other slider stop", "slider_stops", {{"S", "B"}}, "0", ""},
      {"ordered text of one field", "ordered_text", {{"T", "Tighten"}}, "1", ">Tighten</textarea>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string item = FixtureItem(kFile, c.item);
    const Outcome outcome = Evaluate(item, PostedBody(item, c.answers));
    EXPECT_EQ(outcome.score, c.score) << outcome.page;
    EXPECT_EQ(outcome.page.find("Error(s)"), std::string::npos) << outcome.page;
    EXPECT_EQ(outcome.scoredAs, "");
    if (*c.review != '\0') {
      EXPECT_NE(outcome.page.find(c.review), std::string::npos) << outcome.page;
    }
  }
}

TEST(QtiShapes, PreviewsAreFormsWithoutNotices) {
  struct Case {
    const char* item;
    const char* shows;
  };
  const Case cases[] = {
      {"hotspot_xy", "<input type='image' name='itm0_XY' src='base/sky.gif' width='200' height='100'"},
      {"hotspot_lid", "<img src='base/sky.gif' width='200' height='100'>Which one is the moon?"},
      {"slider", "0 <input type='range' name='itm0_N' min='0' max='1000' step='10' value='100'> 1000"},
      {"grp", "Norway <select name='itm0_G_NO'><option value=''>[ Select ]</option>"
              "<option value='NO C1'>Oslo</option><option value='NO C2'>Stockholm</option></select>"},
      {"ordered", "<ol>\n<li><select name='itm0_O_1'>"},
      {"fib_nolabel", "<input type='text' name='itm0_F' value='' size='10' maxlength='10'/>"},
      {"lid_one", "<input type='checkbox' name='itm0_Y' value='yes'> I agree"},
      {"slider_stops", "<input type='radio' name='itm0_S' value='A'> 9</div>"},
      {"ordered_text", "<textarea name='itm0_T' cols='25' rows='3' wrap='hard'></textarea>"},
      {"media", "<audio controls src='base/sound1.wav'></audio><video controls src='base/clip.mp4' "
                "width='160' height='120'></video>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::string preview = PreviewItem(FixtureItem(kFile, c.item), "base/", 0);
    EXPECT_NE(preview.find(c.shows), std::string::npos) << preview;
    EXPECT_EQ(preview.find("can not be rendered"), std::string::npos);
    EXPECT_EQ(preview.find("still to be added"), std::string::npos);
  }
}

}  // namespace
}  // namespace pellmark::lms_test
