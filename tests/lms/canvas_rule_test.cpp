// Canvas question types, answered as a person would, scored as Canvas
// scores them (fixtures/lms/canvas_items.xml).
#include <gtest/gtest.h>

#include "support/lms_table.h"
#include "pages/preview_and_evaluate.h"

namespace pellmark::lms_test {
namespace {

const char kBlanks[] = "Scored as Canvas scores fill-in-multiple-blanks";
const char kDropdowns[] = "Scored as Canvas scores multiple-dropdowns";
const char kMatching[] = "Scored as Canvas scores matching";
const char kShort[] = "Scored as Canvas scores short-answer";
const char kNumerical[] = "Scored as Canvas scores numerical";
const char kCalculated[] = "Scored as Canvas scores calculated";
const char kOrdering[] = "Scored as Canvas scores ordering";
const char kCategories[] = "Scored as Canvas scores categorization";
const char kHotSpot[] = "Scored as Canvas scores hot-spot";

TEST(CanvasRule, ScoresEachTypeAsCanvasDoes) {
  ExpectScores("lms/canvas_items.xml", {
      {"blanks both right", "fimb", {{"response_5fcolor0", "Red"}, {"response_5fcolor1", "Blue"}}, "100.000000", kBlanks},
      {"blanks in other letter case and blanks around", "fimb", {{"response_5fcolor0", " rED "}, {"response_5fcolor1", "BLUE"}}, "100.000000", kBlanks},
      {"blank with its second accepted answer", "fimb", {{"response_5fcolor0", "Crimson"}, {"response_5fcolor1", "blue"}}, "100.000000", kBlanks},
      {"one blank right", "fimb", {{"response_5fcolor0", "green"}, {"response_5fcolor1", "Blue"}}, "50.000000", kBlanks},
      {"blanks wrong", "fimb", {{"response_5fcolor0", "green"}, {"response_5fcolor1", "red"}}, "0.000000", kBlanks},
      {"blanks empty", "fimb", {}, "0.000000", kBlanks},
      {"label idents are no answers", "fimb", {{"response_5fcolor0", "11"}, {"response_5fcolor1", "21"}}, "0.000000", kBlanks},
      {"drop-downs right", "dropdowns", {{"response_5fsky", "32"}, {"response_5fgrass", "41"}}, "100.000000", kDropdowns},
      {"drop-downs half", "dropdowns", {{"response_5fsky", "31"}, {"response_5fgrass", "41"}}, "50.000000", kDropdowns},
      {"drop-downs not chosen", "dropdowns", {{"response_5fsky", ""}, {"response_5fgrass", ""}}, "0.000000", kDropdowns},
      {"matching all pairs", "matching", {{"response_5f1", "71"}, {"response_5f2", "72"}, {"response_5f3", "73"}}, "100.000000", kMatching},
      {"matching one pair", "matching", {{"response_5f1", "71"}, {"response_5f2", "73"}, {"response_5f3", "72"}}, "33.330000", kMatching},
      {"matching all but one", "matching", {{"response_5f1", "71"}, {"response_5f2", "72"}, {"response_5f3", "71"}}, "66.660000", kMatching},
      {"matching none", "matching", {{"response_5f1", "72"}, {"response_5f2", "71"}}, "0.000000", kMatching},
      {"short answer", "short", {{"response1", "Oslo"}}, "100.000000", kShort},
      {"short answer second accepted, letter case", "short", {{"response1", " christiania"}}, "100.000000", kShort},
      {"short answer wrong", "short", {{"response1", "Bergen"}}, "0.000000", kShort},
      {"short answer empty", "short", {{"response1", ""}}, "0.000000", kShort},
      {"numerical 4", "numerical", {{"response1", "4"}}, "100.000000", kNumerical},
      {"numerical 4.0", "numerical", {{"response1", "4.0"}}, "100.000000", kNumerical},
      {"numerical 04", "numerical", {{"response1", "04"}}, "100.000000", kNumerical},
      {"numerical 4e0", "numerical", {{"response1", "4e0"}}, "100.000000", kNumerical},
      {"numerical in the range", "numerical", {{"response1", "10.25"}}, "50.000000", kNumerical},
      {"numerical wrong", "numerical", {{"response1", "5"}}, "0", kNumerical},
      {"numerical not a number", "numerical", {{"response1", "four"}}, "0", kNumerical},
      {"calculated first set", "calculated", {{"response1", "8"}}, "100.000000", kCalculated},
      {"calculated within tolerance", "calculated", {{"response1", "8.4"}}, "100.000000", kCalculated},
      {"calculated outside tolerance", "calculated", {{"response1", "8.6"}}, "0.000000", kCalculated},
      {"calculated other set's answer", "calculated", {{"response1", "11"}}, "0.000000", kCalculated},
      {"calculated empty", "calculated", {}, "0.000000", kCalculated},
      {"essay graded by hand", "essay", {{"response1", "Warm days."}}, "", "Not scored here: Canvas essays are graded by hand"},
      {"ordering in order", "ordering", {{"response1_1", "a"}, {"response1_2", "b"}, {"response1_3", "c"}}, "100.000000", kOrdering},
      {"ordering out of order", "ordering", {{"response1_1", "b"}, {"response1_2", "a"}, {"response1_3", "c"}}, "0.000000", kOrdering},
      {"ordering only the first place right", "ordering", {{"response1_1", "a"}, {"response1_2", "c"}, {"response1_3", "b"}}, "0.000000", kOrdering},
      {"ordering idents in other letter case", "ordering", {{"response1_1", "A"}, {"response1_2", "B"}, {"response1_3", "C"}}, "0.000000", kOrdering},
      {"ordering a place left empty", "ordering", {{"response1_1", "a"}, {"response1_2", "b"}}, "0.000000", kOrdering},
      {"ordering empty", "ordering", {}, "0.000000", kOrdering},
      {"categories all placed", "categories", {{"veg_apple", "fruit"}, {"veg_pear", "fruit"}, {"veg_carrot", "veg"}}, "100.000000", kCategories},
      {"categories with the distractor placed too", "categories", {{"veg_apple", "fruit"}, {"veg_pear", "fruit"}, {"veg_carrot", "veg"}, {"veg_stone", "veg"}}, "100.000000", kCategories},
      {"categories: one category short of an answer", "categories", {{"veg_apple", "fruit"}, {"veg_pear", "veg"}, {"veg_carrot", "veg"}}, "50.000000", kCategories},
      {"categories: the second condition alone", "categories", {{"veg_carrot", "veg"}}, "50.000000", kCategories},
      {"categories swapped", "categories", {{"veg_apple", "veg"}, {"veg_pear", "veg"}, {"veg_carrot", "fruit"}}, "0.000000", kCategories},
      {"categories in other letter case", "categories", {{"veg_apple", "Fruit"}, {"veg_pear", "FRUIT"}, {"veg_carrot", "Veg"}}, "0.000000", kCategories},
      {"categories empty", "categories", {}, "0.000000", kCategories},
      {"hot spot inside", "hotspot", {{"response1.x", "30"}, {"response1.y", "20"}, {"response1.w", "100"}, {"response1.h", "100"}}, "100.000000", kHotSpot},
      {"hot spot inside a picture shown larger", "hotspot", {{"response1.x", "120"}, {"response1.y", "90"}, {"response1.w", "400"}, {"response1.h", "200"}}, "100.000000", kHotSpot},
      {"hot spot on the area's edge", "hotspot", {{"response1.x", "50"}, {"response1.y", "50"}, {"response1.w", "100"}, {"response1.h", "100"}}, "100.000000", kHotSpot},
      {"hot spot inside by pixels, outside as a fraction", "hotspot", {{"response1.x", "30"}, {"response1.y", "20"}, {"response1.w", "40"}, {"response1.h", "40"}}, "0.000000", kHotSpot},
      {"hot spot outside", "hotspot", {{"response1.x", "80"}, {"response1.y", "20"}, {"response1.w", "100"}, {"response1.h", "100"}}, "0.000000", kHotSpot},
      {"hot spot without the shown size", "hotspot", {{"response1.x", "30"}, {"response1.y", "20"}}, "0.000000", kHotSpot},
      {"hot spot not clicked", "hotspot", {}, "0.000000", kHotSpot},
      {"drop-down blanks both right", "nq_dropdown", {{"response_5fcolor", "color-1"}, {"response_5fspeed", "speed-2"}}, "100.000000", kBlanks},
      {"drop-down blanks one right", "nq_dropdown", {{"response_5fcolor", "color-1"}, {"response_5fspeed", "speed-1"}}, "50.000000", kBlanks},
      {"drop-down blanks: the answer's text is no choice", "nq_dropdown", {{"response_5fcolor", "red"}, {"response_5fspeed", "slow"}}, "0.000000", kBlanks},
      {"drop-down blanks: idents in other letter case", "nq_dropdown", {{"response_5fcolor", "COLOR-1"}, {"response_5fspeed", "Speed-2"}}, "0.000000", kBlanks},
      {"drop-down blanks empty", "nq_dropdown", {}, "0.000000", kBlanks},
      {"word bank both right", "nq_wordbank", {{"response_5fcolor", "word-1"}, {"response_5fspeed", "word-3"}}, "100.000000", kBlanks},
      {"word bank words swapped", "nq_wordbank", {{"response_5fcolor", "word-3"}, {"response_5fspeed", "word-1"}}, "0.000000", kBlanks},
      {"word bank one right", "nq_wordbank", {{"response_5fcolor", "word-2"}, {"response_5fspeed", "word-3"}}, "50.000000", kBlanks},
      {"drop-down and typed blank right", "nq_mixed", {{"response_5fcolor", "color-2"}, {"response_5fspeed", " FAST"}}, "100.000000", kBlanks},
      {"drop-down and typed blank, typed wrong", "nq_mixed", {{"response_5fcolor", "color-2"}, {"response_5fspeed", "slow"}}, "50.000000", kBlanks},
      {"New Quizzes calculated first set", "nq_calculated", {{"response1", "100"}}, "100.000000", kCalculated},
      {"New Quizzes calculated other set", "nq_calculated", {{"response1", "150"}}, "0.000000", kCalculated},
      {"New Quizzes calculated empty", "nq_calculated", {}, "0.000000", kCalculated},
      {"New Quizzes percentage margin inside", "nq_calculated_percent", {{"response1", "104.5"}}, "100.000000", kCalculated},
      {"New Quizzes percentage margin outside", "nq_calculated_percent", {{"response1", "105.5"}}, "0.000000", kCalculated},
      {"multiple choice as written", "mc", {{"response1", "2"}}, "100.000000", ""},
      {"multiple choice wrong", "mc", {{"response1", "1"}}, "0", ""},
  });
}

TEST(CanvasRule, BlanksAreFieldsInTheTextAndShowTheAnswersInReview) {
  const std::string item = FixtureItem("lms/canvas_items.xml", "fimb");
  const std::string preview = PreviewItem(item, "", 0);
  EXPECT_NE(preview.find("Roses are <input type='text' name='itm0_response_5fcolor0' value=''/>, "
                         "violets are <input type='text' name='itm0_response_5fcolor1' value=''/>"),
            std::string::npos)
      << preview;
  // The accepted answers do not leak into the form.
  EXPECT_EQ(preview.find("crimson"), std::string::npos);
  EXPECT_EQ(preview.find("type='radio'"), std::string::npos);
  const Outcome outcome =
      Evaluate(item, PostedBody(item, {{"response_5fcolor0", "it's red"}}));
  EXPECT_NE(outcome.page.find("value='it&#039;s red' disabled/>"), std::string::npos) << outcome.page;
}

TEST(CanvasRule, FormsOfTheOtherTypes) {
  struct FormCase {
    const char* item;
    const char* shows;
  };
  const FormCase cases[] = {
      {"dropdowns", "The sky is <select name='itm0_response_5fsky'><option value=''>[ Select ]</option>"
                    "<option value='31'>green</option><option value='32'>blue</option></select> and"},
      {"matching", "<div>Toyota <select name='itm0_response_5f1'><option value=''>[ Select ]</option>"
                   "<option value='71'>Corolla</option>"},
      {"calculated", "What is 5 plus 3?"},
      {"essay", "<textarea name='itm0_response1' cols='60' rows='8' wrap='hard'></textarea>"},
      {"upload", "Files cannot be handed in here."},
      {"ordering", "<ol>\n<li><select name='itm0_response1_1'><option value=''>[ Select ]</option>"
                   "<option value='b'>two</option>"},
      {"hotspot", "<input type='hidden' name='itm0_response1.w' value=''><input type='hidden' "
                  "name='itm0_response1.h' value=''><input type='image' name='itm0_response1' "
                  "src='field.svg' onclick='this.form.elements[\"itm0_response1.w\"].value=this.width;"
                  "this.form.elements[\"itm0_response1.h\"].value=this.height'"},
      {"nq_dropdown", "The <select name='itm0_response_5fcolor'><option value=''>[ Select ]</option>"
                      "<option value='color-1'>red</option><option value='color-2'>blue</option></select> car is "
                      "<select name='itm0_response_5fspeed'>"},
      {"nq_wordbank", "car is <select name='itm0_response_5fspeed'><option value=''>[ Select ]</option>"
                      "<option value='word-1'>red</option><option value='word-2'>blue</option>"
                      "<option value='word-3'>fast</option><option value='word-4'>slow</option></select>"},
      {"nq_mixed", "<option value='color-2'>blue</option></select> car is "
                   "<input type='text' name='itm0_response_5fspeed' value=''/>"},
      {"nq_calculated", "The weight is 50 kg and [w] stays. What is double 50?"},
      {"categories", "<div>apple <select name='itm0_veg_apple'><option value=''>[ Select ]</option>"
                     "<option value='veg'>Vegetables</option><option value='fruit'>Fruit</option>"
                     "</select></div>\n<div>pear "},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.item);
    const std::string preview = PreviewItem(FixtureItem("lms/canvas_items.xml", c.item), "", 0);
    EXPECT_NE(preview.find(c.shows), std::string::npos) << preview;
  }
  const std::string review = Evaluate(FixtureItem("lms/canvas_items.xml", "dropdowns"),
                                      PostedBody(FixtureItem("lms/canvas_items.xml", "dropdowns"),
                                                 {{"response_5fsky", "31"}}))
                                 .page;
  EXPECT_NE(review.find("<select name='itm0_response_5fsky' disabled>"), std::string::npos);
  EXPECT_NE(review.find("<option value='31' selected>green</option>"), std::string::npos);
}

TEST(CanvasRule, VariablesHoldingPlaceholdersAreFilledInOnce) {
  // Values that hold their own or another variable's placeholder, a
  // variable without a name, a name given twice, and text after the first
  // response, which the rule fills again when it meets the second.
  const std::string item = FixtureItem("hostile/canvas-self-referencing-variables.xml", "calculated");
  const std::string filled = "<p>([x]) plus a[a] is [] [x]</p>";
  const std::string after = "<p>then ([x]) again</p>";
  const std::string preview = PreviewItem(item, "", 0);
  EXPECT_NE(preview.find(filled), std::string::npos) << preview;
  EXPECT_NE(preview.find(after), std::string::npos) << preview;
  const std::string review = Evaluate(item, PostedBody(item, {{"response1", "8"}})).page;
  EXPECT_NE(review.find(filled), std::string::npos) << review;
  EXPECT_NE(review.find(after), std::string::npos) << review;
}

TEST(CanvasRule, ReviewShowsWhereEachAnswerWent) {
  struct ReviewCase {
    const char* item;
    std::vector<std::pair<std::string, std::string>> answers;
    const char* shows;
  };
  const ReviewCase cases[] = {
      {"categories", {{"veg_apple", "fruit"}, {"veg_stone", "veg"}},
       "<div>apple <select name='itm0_veg_apple' disabled><option value=''>[ Select ]</option>"
       "<option value='veg'>Vegetables</option><option value='fruit' selected>Fruit</option>"},
      {"categories", {{"veg_apple", "fruit"}, {"veg_stone", "veg"}},
       "<div>stone <select name='itm0_veg_stone' disabled><option value=''>[ Select ]</option>"
       "<option value='veg' selected>Vegetables</option>"},
      {"hotspot", {{"response1.x", "30"}, {"response1.y", "20"}, {"response1.w", "100"}, {"response1.h", "100"}},
       "<div>Clicked at 30, 20</div>"},
      {"ordering", {{"response1_1", "c"}},
       "<li><select name='itm0_response1_1' disabled><option value=''>[ Select ]</option>"
       "<option value='b'>two</option><option value='a'>one</option><option value='c' selected>three</option>"},
  };
  for (const ReviewCase& c : cases) {
    SCOPED_TRACE(c.shows);
    const std::string item = FixtureItem("lms/canvas_items.xml", c.item);
    const std::string review = Evaluate(item, PostedBody(item, c.answers)).page;
    EXPECT_NE(review.find(c.shows), std::string::npos) << review;
  }
}

}  // namespace
}  // namespace pellmark::lms_test
