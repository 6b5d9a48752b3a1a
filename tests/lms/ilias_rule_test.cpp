// ILIAS question types, answered as a person would and scored as ILIAS
// scores them (fixtures/lms/ilias_items.xml).
#include <gtest/gtest.h>

#include "support/lms_table.h"
#include "pages/preview_and_evaluate.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/ilias_items.xml";
const char kKprim[] = "Scored as ILIAS scores Kprim";
const char kCloze[] = "Scored as ILIAS scores cloze";
const char kOrdering[] = "Scored as ILIAS scores ordering";
const char kImageMap[] = "Scored as ILIAS scores image map";
const char kHorizontal[] = "Scored as ILIAS scores horizontal ordering";
const char kLongMenu[] = "Scored as ILIAS scores long menus";
const char kErrorText[] = "Scored as ILIAS scores error texts";

TEST(IliasRule, ScoresEachTypeAsIliasDoes) {
  ExpectScores(kFile, {
      {"single choice right", "il_0_qst_1", {{"MCSR", "1"}}, "2", ""},
      {"single choice wrong", "il_0_qst_1", {{"MCSR", "0"}}, "0", ""},
      {"multiple choice right", "il_0_qst_2", {{"MCMR_0", "0"}, {"MCMR_2", "2"}}, "2", ""},
      {"multiple choice with a wrong box", "il_0_qst_2", {{"MCMR_0", "0"}, {"MCMR_1", "1"}, {"MCMR_2", "2"}}, "1", ""},
      {"multiple choice empty", "il_0_qst_2", {}, "0", ""},
      {"kprim all judged right", "il_0_qst_3", {{"MCMR_0", "0:1"}, {"MCMR_1", "1:0"}, {"MCMR_2", "2:1"}, {"MCMR_3", "3:1"}}, "2.000000", kKprim},
      {"kprim three right earn half", "il_0_qst_3", {{"MCMR_0", "0:1"}, {"MCMR_1", "1:1"}, {"MCMR_2", "2:1"}, {"MCMR_3", "3:1"}}, "1.000000", kKprim},
      {"kprim three right, one left open", "il_0_qst_3", {{"MCMR_0", "0:1"}, {"MCMR_1", "1:0"}, {"MCMR_2", "2:1"}}, "1.000000", kKprim},
      {"kprim two right earn nothing", "il_0_qst_3", {{"MCMR_0", "0:1"}, {"MCMR_1", "1:1"}, {"MCMR_2", "2:0"}, {"MCMR_3", "3:1"}}, "0.000000", kKprim},
      {"kprim nothing judged", "il_0_qst_3", {}, "0.000000", kKprim},
      {"kprim without partial scoring, all right", "il_0_qst_4", {{"MCMR_0", "0:0"}, {"MCMR_1", "1:0"}, {"MCMR_2", "2:1"}, {"MCMR_3", "3:0"}}, "4.000000", kKprim},
      {"kprim without partial scoring, three right", "il_0_qst_4", {{"MCMR_0", "0:0"}, {"MCMR_1", "1:0"}, {"MCMR_2", "2:1"}, {"MCMR_3", "3:1"}}, "0.000000", kKprim},
      {"cloze all gaps right", "il_0_qst_5", {{"gap_5f0", "Berlin"}, {"gap_5f1", "red"}, {"gap_5f2", "3.14"}}, "4", kCloze},
      {"cloze: letter case ignored, a number inside the range", "il_0_qst_5", {{"gap_5f0", " berlin "}, {"gap_5f1", "red"}, {"gap_5f2", "3.19"}}, "4", kCloze},
      {"cloze: number outside the range", "il_0_qst_5", {{"gap_5f0", "Berlin"}, {"gap_5f1", "red"}, {"gap_5f2", "3.3"}}, "3", kCloze},
      {"cloze: the select gap's other answer", "il_0_qst_5", {{"gap_5f0", "Berlin"}, {"gap_5f1", "green"}, {"gap_5f2", "3.14"}}, "3", kCloze},
      {"cloze: a select gap posting the label ident", "il_0_qst_5", {{"gap_5f1", "1"}}, "0", kCloze},
      {"cloze wrong", "il_0_qst_5", {{"gap_5f0", "Bonn"}, {"gap_5f2", "pi"}}, "0", kCloze},
      {"cloze empty", "il_0_qst_5", {}, "0", kCloze},
      {"cloze one letter off allowed", "il_0_qst_6", {{"gap_5f0", "rythm"}}, "1", kCloze},
      {"cloze exact", "il_0_qst_6", {{"gap_5f0", "rhythm"}}, "1", kCloze},
      {"cloze two letters off", "il_0_qst_6", {{"gap_5f0", "rytm"}}, "0", kCloze},
      {"ordering in order", "il_0_qst_7", {{"OQT_1", "17001_1_0_0"}, {"OQT_2", "52311_2_1_0"}, {"OQT_3", "88120_3_2_0"}}, "3", kOrdering},
      {"ordering as listed", "il_0_qst_7", {{"OQT_1", "52311_2_1_0"}, {"OQT_2", "88120_3_2_0"}, {"OQT_3", "17001_1_0_0"}}, "0", kOrdering},
      {"ordering with the first place right only", "il_0_qst_7", {{"OQT_1", "17001_1_0_0"}, {"OQT_2", "88120_3_2_0"}, {"OQT_3", "52311_2_1_0"}}, "0", kOrdering},
      {"ordering empty", "il_0_qst_7", {}, "0", kOrdering},
      {"image map inside the rectangle", "il_0_qst_8", {{"IM.x", "45"}, {"IM.y", "35"}}, "3", kImageMap},
      {"image map right of the rectangle's width read as a corner", "il_0_qst_8", {{"IM.x", "55"}, {"IM.y", "20"}}, "0", kImageMap},
      {"image map inside the circle", "il_0_qst_8", {{"IM.x", "115"}, {"IM.y", "100"}}, "1", kImageMap},
      {"image map outside the circle's radius", "il_0_qst_8", {{"IM.x", "115"}, {"IM.y", "115"}}, "0", kImageMap},
      {"image map not clicked", "il_0_qst_8", {}, "0", kImageMap},
      {"text graded by hand", "il_0_qst_9", {{"TEXT", "Light to sugar."}}, "", "Not scored here: ILIAS text questions are graded by hand"},
      {"numeric inside the range", "il_0_qst_10", {{"NUM", "10.5"}}, "2", ""},
      {"numeric outside the range", "il_0_qst_10", {{"NUM", "11"}}, "0", ""},
      // Shown alphabetically: cat, mat, on, sat, the, the.
      {"words in order", "il_0_qst_11", {{"element1", "2"}, {"element2", "6"}, {"element3", "4"}, {"element4", "3"}, {"element5", "1"}, {"element6", "5"}}, "2.500000", kHorizontal},
      {"words in order, the two the's swapped", "il_0_qst_11", {{"element1", "2"}, {"element2", "6"}, {"element3", "4"}, {"element4", "3"}, {"element5", "5"}, {"element6", "1"}}, "2.500000", kHorizontal},
      {"two words swapped", "il_0_qst_11", {{"element1", "6"}, {"element2", "2"}, {"element3", "4"}, {"element4", "3"}, {"element5", "1"}, {"element6", "5"}}, "0.000000", kHorizontal},
      {"one word placed", "il_0_qst_11", {{"element1", "2"}}, "0.000000", kHorizontal},
      {"elements split at the separator", "il_0_qst_12", {{"element1", "2"}, {"element2", "3"}, {"element3", "1"}}, "1.000000", kHorizontal},
      {"long menu both gaps", "il_0_qst_13", {{"LongMenu_5f1", "Black Sea"}, {"LongMenu_5f2", "Tisza"}}, "2.500000", kLongMenu},
      {"long menu one gap", "il_0_qst_13", {{"LongMenu_5f1", "Black Sea"}, {"LongMenu_5f2", "Sava"}}, "1.500000", kLongMenu},
      {"long menu empty", "il_0_qst_13", {}, "0", kLongMenu},
      // Words 1 The, 2 quik, 3 brown, 4 fox, 5 jumpd, 6 ovr, 7 the, 8 dog.
      {"every error marked", "il_0_qst_14", {{"errortext_2", "2"}, {"errortext_5", "5"}, {"errortext_6", "6"}}, "3.000000", kErrorText},
      {"half a passage earns nothing", "il_0_qst_14", {{"errortext_2", "2"}, {"errortext_5", "5"}}, "1.000000", kErrorText},
      {"a right word marked costs half a point", "il_0_qst_14", {{"errortext_2", "2"}, {"errortext_4", "4"}}, "0.500000", kErrorText},
      {"never below nothing", "il_0_qst_14", {{"errortext_1", "1"}, {"errortext_3", "3"}}, "0.000000", kErrorText},
      {"nothing marked", "il_0_qst_14", {}, "0.000000", kErrorText},
  });
}

TEST(IliasRule, FormsOfTheTypes) {
  struct FormCase {
    const char* item;
    const char* shows;
  };
  const FormCase cases[] = {
      {"il_0_qst_3", "<div><label><input type='radio' name='itm0_MCMR_0' value='0:1'> right</label> "
                     "<label><input type='radio' name='itm0_MCMR_0' value='0:0'> wrong</label> "
                     "Water boils at 100 degrees at sea level.</div>"},
      {"il_0_qst_4", "<label><input type='radio' name='itm0_MCMR_0' value='0:1'> yes &amp; sure</label> "
                     "<label><input type='radio' name='itm0_MCMR_0' value='0:0'> no</label> a</div>"},
      {"il_0_qst_5", "The capital of Germany is<input type='hidden' name='itm0_gap_5f0_rcode' value='strsfs'>\n"
                     "<input type='text' name='itm0_gap_5f0' value=''/>"},
      {"il_0_qst_5", "<select name='itm0_gap_5f1'><option value=''>[ Select ]</option>"
                     "<option value='green'>green</option><option value='red'>red</option></select>"},
      {"il_0_qst_7", "<ol>\n<li><select name='itm0_OQT_1'>"},
      {"il_0_qst_9", "<textarea name='itm0_TEXT' cols='60' rows='8' wrap='hard'></textarea>"},
      {"il_0_qst_11", "<div><input type='hidden' name='itm0_element1_rcode' value='strsfs'>\n"
                      "<select name='itm0_element1'><option value=''>[ Select ]</option><option value='1'>1</option>"},
      {"il_0_qst_11", "<option value='6'>6</option></select> cat"},
      {"il_0_qst_14", "<label><input type='checkbox' name='itm0_errortext_2' value='2'>quik</label> "
                      "<label><input type='checkbox' name='itm0_errortext_3' value='3'>brown</label>"},
      {"il_0_qst_13", "flows into the <select name='itm0_LongMenu_5f1'><option value=''>[ Select ]</option>"
                      "<option value='Black Sea'>Black Sea</option><option value='North Sea'>North Sea</option></select>; "
                      "its longest tributary is the <input type='text' name='itm0_LongMenu_5f2' value=''/>."},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.item);
    const std::string preview = PreviewItem(FixtureItem(kFile, c.item), "", 0);
    EXPECT_NE(preview.find(c.shows), std::string::npos) << preview;
  }
}

}  // namespace
}  // namespace pellmark::lms_test
