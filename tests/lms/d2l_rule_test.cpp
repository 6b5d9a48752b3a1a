// D2L question types, answered as a person would and scored as D2L scores
// them (fixtures/lms/d2l_items.xml, written in D2L's shape: its d2l_2p0
// markup, identifiers wrapped in white space, no declared variable, short
// answers naming their box rather than their response).
#include <gtest/gtest.h>

#include "pages/preview_and_evaluate.h"
#include "support/answer_key.h"
#include "support/lms_table.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/d2l_items.xml";

TEST(D2lRule, ScoresEachTypeAsD2lDoes) {
  struct Case {
    const char* name;
    const char* item;
    std::vector<std::pair<std::string, std::string>> answers;
    const char* variable;  // where the item's score shows
    const char* score;
    const char* scoredAs;
  };
  const char* tf = "Scored as D2L scores True/False";
  const char* mc = "Scored as D2L scores Multiple Choice";
  const char* ms = "Scored as D2L scores Multi-Select";
  const char* sa = "Scored as D2L scores Short Answer";
  const char* ar = "Scored as D2L scores Arithmetic";
  const char* la = "Not scored here: D2L long answers are graded by hand";
  const char* ord = "Scored as D2L scores Ordering";
  const char* fb = "Scored as D2L scores Fill in the Blanks";
  const char* msa = "Scored as D2L scores Multi-Short Answer";
  const char* mt = "Scored as D2L scores Matching";
  const char* sf = "Scored as D2L scores Significant Figures";
  const Case cases[] = {
      {"true, its ident wrapped in white space", "tf", {{"tfLID", "tfTrue"}}, "SCORE", "100.000000", tf},
      {"false", "tf", {{"tfLID", "tfFalse"}}, "SCORE", "0.000000", tf},
      {"nothing chosen", "tf", {}, "SCORE", "0.000000", tf},
      {"best answer", "mc", {{"mcLID", "mcSeven"}}, "SCORE", "100.000000", mc},
      {"an answer worth half", "mc", {{"mcLID", "mcOne"}}, "SCORE", "50.000000", mc},
      {"wrong answer", "mc", {{"mcLID", "mcNine"}}, "SCORE", "0.000000", mc},
      {"exactly the right boxes", "ms", {{"msLID_msTwo", "msTwo"}, {"msLID_msFour", "msFour"}}, "SCORE", "1", ms},
      {"one right box missing: all or nothing", "ms", {{"msLID_msTwo", "msTwo"}}, "SCORE", "0", ms},
      {"a wrong box as well", "ms", {{"msLID_msTwo", "msTwo"}, {"msLID_msFour", "msFour"}, {"msLID_msOne", "msOne"}}, "SCORE", "0", ms},
      {"no box ticked", "ms", {}, "SCORE", "0", ms},
      {"accepted answer", "sa", {{"saSTR", "Paris"}}, "Blank_1", "100", sa},
      {"letter case and white space ignored (case=no)", "sa", {{"saSTR", "  pARIS \n"}}, "Blank_1", "100", sa},
      {"an answer worth half", "sa", {{"saSTR", "lutetia"}}, "Blank_1", "50", sa},
      {"wrong text", "sa", {{"saSTR", "Lyon"}}, "Blank_1", "0", sa},
      {"empty box", "sa", {{"saSTR", ""}}, "Blank_1", "0", sa},
      {"letter case as written (case=yes)", "sacase", {{"scSTR", "Na"}}, "Blank_1", "100", sa},
      {"other letter case refused (case=yes)", "sacase", {{"scSTR", "NA"}}, "Blank_1", "0", sa},
      {"number and units", "ar", {{"arNUM", "9"}, {"arSTR", "cm"}}, "SCORE", "100.000000", ar},
      {"number spelt 9.0, units in capitals", "ar", {{"arNUM", "9.0"}, {"arSTR", "CM"}}, "SCORE", "100.000000", ar},
      {"number spelt 9e0", "ar", {{"arNUM", "9e0"}, {"arSTR", "cm"}}, "SCORE", "100.000000", ar},
      {"number spelt 09, units left out", "ar", {{"arNUM", "09"}}, "SCORE", "80.000000", ar},
      {"within the tolerance of 0.5", "ar", {{"arNUM", "8.6"}, {"arSTR", "cm"}}, "SCORE", "100.000000", ar},
      {"outside the tolerance: the units' 20 percent", "ar", {{"arNUM", "9.6"}, {"arSTR", "cm"}}, "SCORE", "20.000000", ar},
      {"wrong units: the number's 80 percent", "ar", {{"arNUM", "9"}, {"arSTR", "mm"}}, "SCORE", "80.000000", ar},
      {"units typed into the number", "ar", {{"arNUM", "9 cm"}, {"arSTR", ""}}, "SCORE", "0.000000", ar},
      {"nothing typed", "ar", {}, "SCORE", "0.000000", ar},
      {"answer rounded to its two places", "arpct", {{"apNUM", "1.41"}}, "SCORE", "100.000000", ar},
      {"within one percent", "arpct", {{"apNUM", "1.42"}}, "SCORE", "100.000000", ar},
      {"outside one percent", "arpct", {{"apNUM", "1.43"}}, "SCORE", "0.000000", ar},
      {"three places where two are enforced", "arpct", {{"apNUM", "1.414"}}, "SCORE", "0.000000", ar},
      {"one place where two are enforced", "arpct", {{"apNUM", "1.4"}}, "SCORE", "0.000000", ar},
      // Counted Multi-Select: 2 and 4 of four boxes are right.
      {"all or nothing: the right boxes", "msa", {{"msaLID_msaA2", "msaA2"}, {"msaLID_msaA4", "msaA4"}}, "que_score", "100.000000", ms},
      {"all or nothing: one right box", "msa", {{"msaLID_msaA2", "msaA2"}}, "que_score", "0.000000", ms},
      {"all or nothing: a wrong box as well", "msa", {{"msaLID_msaA2", "msaA2"}, {"msaLID_msaA4", "msaA4"}, {"msaLID_msaA1", "msaA1"}}, "que_score", "0.000000", ms},
      {"all or nothing: nothing ticked", "msa", {}, "que_score", "0.000000", ms},
      {"right minus wrong: each box a quarter", "msr", {{"msrLID_msrA2", "msrA2"}, {"msrLID_msrA4", "msrA4"}}, "que_score", "50.000000", ms},
      {"right minus wrong: a wrong box takes a quarter", "msr", {{"msrLID_msrA2", "msrA2"}, {"msrLID_msrA4", "msrA4"}, {"msrLID_msrA1", "msrA1"}}, "que_score", "25.000000", ms},
      {"right minus wrong: never below nothing", "msr", {{"msrLID_msrA1", "msrA1"}, {"msrLID_msrA3", "msrA3"}}, "que_score", "0.000000", ms},
      {"correct answers: every box right", "msc", {{"mscLID_mscA2", "mscA2"}, {"mscLID_mscA4", "mscA4"}}, "que_score", "100.000000", ms},
      {"correct answers: one right box missed", "msc", {{"mscLID_mscA2", "mscA2"}}, "que_score", "75.000000", ms},
      {"correct answers: nothing ticked leaves the wrong boxes right", "msc", {}, "que_score", "50.000000", ms},
      {"long answer graded by hand", "la", {{"laSTR", "The tilt of the axis."}}, "que_score", "", la},
      {"order right", "ord", {{"ordO1", "1"}, {"ordO2", "2"}, {"ordO3", "3"}}, "que_score", "100.000000", ord},
      {"order with one place right: its share", "ord", {{"ordO1", "1"}, {"ordO2", "3"}, {"ordO3", "2"}}, "que_score", "33.333333", ord},
      {"order wrong", "ord", {{"ordO1", "3"}, {"ordO2", "1"}, {"ordO3", "2"}}, "que_score", "0.000000", ord},
      {"order empty", "ord", {}, "que_score", "0.000000", ord},
      {"both blanks", "fb", {{"fb1STR", "Paris"}, {"fb2STR", "rome"}}, "Blank_1", "100", fb},
      {"a blank's lesser answer", "fb", {{"fb1STR", " LUTETIA "}, {"fb2STR", "Rome"}}, "Blank_1", "75", fb},
      {"one blank right", "fb", {{"fb1STR", "Lyon"}, {"fb2STR", "Rome"}}, "Blank_1", "50", fb},
      {"blanks empty", "fb", {}, "Blank_1", "0", fb},
      {"two answers, either box", "msh", {{"msh1STR", "Blue"}, {"msh2STR", "red"}}, "SCORE", "100", msa},
      {"the same answer twice counts once", "msh", {{"msh1STR", "red"}, {"msh2STR", "RED"}}, "SCORE", "50", msa},
      {"no answer right", "msh", {{"msh1STR", "yellow"}, {"msh2STR", ""}}, "SCORE", "0", msa},
      // Matching written as D2L writes it: groups named by respident only.
      {"every pair right", "mat", {{"matC1", "matM1"}, {"matC2", "matM2"}}, "que_score", "100.000000", mt},
      {"one pair right: its share", "mat", {{"matC1", "matM1"}, {"matC2", "matM3"}}, "que_score", "50.000000", mt},
      {"pairs swapped", "mat", {{"matC1", "matM2"}, {"matC2", "matM1"}}, "que_score", "0.000000", mt},
      {"nothing chosen", "mat", {}, "que_score", "0.000000", mt},
      // 1.5 g in 7 L is 214.2857 mg a litre: 214 to three figures, give or
      // take half the last figure by default.
      {"three figures, written out", "sf", {{"sfNUM", "2.14 x 10^2"}}, "SCORE", "100.000000", sf},
      {"three figures, with an exponent", "sf", {{"sfNUM", "2.14E2"}}, "SCORE", "100.000000", sf},
      {"three figures, times sign", "sf", {{"sfNUM", "2.14\u00d710^2"}}, "SCORE", "100.000000", sf},
      {"three figures, plain", "sf", {{"sfNUM", "214"}}, "SCORE", "100.000000", sf},
      {"four figures, though near enough", "sf", {{"sfNUM", "2.144e2"}}, "SCORE", "0.000000", sf},
      {"two figures", "sf", {{"sfNUM", "2.1e2"}}, "SCORE", "0.000000", sf},
      {"a trailing zero is a figure", "sf", {{"sfNUM", "2.140e2"}}, "SCORE", "0.000000", sf},
      {"outside half the last figure", "sf", {{"sfNUM", "2.15*10^2"}}, "SCORE", "0.000000", sf},
      {"not a number", "sf", {{"sfNUM", "2.14 x 10^"}}, "SCORE", "0.000000", sf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + ": " + c.name);
    const std::string item = FixtureItem(kFile, c.item);
    const Outcome outcome = Evaluate(item, PostedBody(item, c.answers));
    EXPECT_EQ(corpus::ShownValue(outcome.page, c.variable), c.score) << outcome.page;
    EXPECT_EQ(outcome.scoredAs, c.scoredAs);
  }
}

TEST(D2lRule, ArithmeticShowsItsVariablesAndAUnitsBox) {
  const std::string preview = PreviewItem(FixtureItem(kFile, "ar"), "", 0);
  EXPECT_NE(preview.find("A strip 2.5 cm long gets 4 cm longer."), std::string::npos) << preview;
  EXPECT_EQ(preview.find('{'), std::string::npos) << preview;
  EXPECT_NE(preview.find(" Units <input type='hidden' name='itm0_arSTR_rcode'"), std::string::npos)
      << preview;
  const std::string root = PreviewItem(FixtureItem(kFile, "arpct"), "", 0);
  EXPECT_NE(root.find("the square root of 2?"), std::string::npos) << root;
  EXPECT_EQ(root.find("Units"), std::string::npos) << root;
}

TEST(D2lRule, LongAnswersAreTextAreasAndOrderingPlacesAreDropDowns) {
  const std::string essay = PreviewItem(FixtureItem(kFile, "la"), "", 0);
  EXPECT_NE(essay.find("<textarea name='itm0_laSTR'"), std::string::npos) << essay;
  const std::string order = PreviewItem(FixtureItem(kFile, "ord"), "", 0);
  EXPECT_NE(order.find("<select name='itm0_ordO2'><option value=''>[ Select ]</option>"
                       "<option value='1'>1</option><option value='2'>2</option>"
                       "<option value='3'>3</option></select> Venus"),
            std::string::npos)
      << order;
}

TEST(D2lRule, MatchingPromptsAreDropDownsAndFiguresQuestionsShowTheirValues) {
  const std::string matching = PreviewItem(FixtureItem(kFile, "mat"), "", 0);
  EXPECT_NE(matching.find("<div><p>Italy</p><input type='hidden' name='itm0_matC2_rcode' value='lidscm'>\n"
                          "<select name='itm0_matC2'><option value=''>[ Select ]</option>"
                          "<option value='matM1'>Paris</option>"),
            std::string::npos)
      << matching;
  const std::string figures = PreviewItem(FixtureItem(kFile, "sf"), "", 0);
  EXPECT_NE(figures.find("1.5 g of salt in 7 L"), std::string::npos) << figures;
}

TEST(D2lRule, NeedsD2lsOwnMarkup) {
  // The same metadata field without D2L's markup reads literally.
  const std::string item = FixtureItem("lms/not_d2l_items.xml", "plain");
  const Outcome right = Evaluate(item, PostedBody(item, {{"pLID", "pFalse"}}));
  EXPECT_EQ(right.score, "1");
  EXPECT_EQ(right.scoredAs, "");
}

}  // namespace
}  // namespace pellmark::lms_test
