// OLAT question types, answered as a person would and scored as OLAT
// scores them (fixtures/lms/openolat_items.xml, a test as OLAT exports it).
#include <gtest/gtest.h>

#include "support/lms_table.h"
#include "pages/preview_and_evaluate.h"

namespace pellmark::lms_test {
namespace {

const char kFile[] = "lms/openolat_items.xml";
const char kKprim[] = "QTIEDIT:KPRIM:200";
const char kScoredKprim[] = "Scored as OLAT scores KPRIM";
const char kEssay[] = "QTIEDIT:ESSAY:600";

TEST(OpenOlatRule, ScoresEachTypeAsOlatDoes) {
  ExpectScores(kFile, {
      {"kprim all four judged right", kKprim, {{"210_211", "211:correct"}, {"210_212", "212:wrong"}, {"210_213", "213:correct"}, {"210_214", "214:correct"}}, "2.000000", kScoredKprim},
      {"kprim three right earn half", kKprim, {{"210_211", "211:correct"}, {"210_212", "212:correct"}, {"210_213", "213:correct"}, {"210_214", "214:correct"}}, "1.000000", kScoredKprim},
      {"kprim three right, one left open", kKprim, {{"210_211", "211:correct"}, {"210_212", "212:wrong"}, {"210_213", "213:correct"}}, "1.000000", kScoredKprim},
      {"kprim two right earn nothing", kKprim, {{"210_211", "211:wrong"}, {"210_212", "212:wrong"}, {"210_213", "213:correct"}, {"210_214", "214:wrong"}}, "0.000000", kScoredKprim},
      {"kprim all wrong stays at the floor", kKprim, {{"210_211", "211:wrong"}, {"210_212", "212:correct"}, {"210_213", "213:wrong"}, {"210_214", "214:wrong"}}, "0.000000", kScoredKprim},
      {"kprim judgements in other letter case", kKprim, {{"210_211", "211:CORRECT"}, {"210_212", "212:Wrong"}, {"210_213", "213:correct"}, {"210_214", "214:correct"}}, "0.000000", kScoredKprim},
      {"kprim nothing judged", kKprim, {}, "0.000000", kScoredKprim},
      {"single choice right", "QTIEDIT:SCQ:300", {{"310", "312"}}, "1.000000", ""},
      {"single choice wrong", "QTIEDIT:SCQ:300", {{"310", "311"}}, "0.000000", ""},
      {"multiple choice right", "QTIEDIT:MCQ:400", {{"410_411", "411"}, {"410_413", "413"}}, "2.000000", ""},
      {"multiple choice with a wrong box", "QTIEDIT:MCQ:400", {{"410_411", "411"}, {"410_412", "412"}, {"410_413", "413"}}, "1.000000", ""},
      {"multiple choice empty", "QTIEDIT:MCQ:400", {}, "0", ""},
      {"gaps both right", "QTIEDIT:FIB:500", {{"510", "hydrogen"}, {"520", "oxygen"}}, "2.000000", ""},
      {"gaps: another accepted answer, case ignored where asked", "QTIEDIT:FIB:500", {{"510", "h"}, {"520", "oxygen"}}, "2.000000", ""},
      {"gaps: letter case kept where asked", "QTIEDIT:FIB:500", {{"510", "Hydrogen"}, {"520", "Oxygen"}}, "1.000000", ""},
      {"gaps empty", "QTIEDIT:FIB:500", {}, "0", ""},
      {"essay graded by hand", kEssay, {{"610", "Rain falls."}}, "", "Not scored here: OLAT essays are graded by hand"},
      {"an ident without OLAT's editor prefix reads literally", "KPRIM:700", {{"710_711", "711"}}, "0", ""},
  });
}

TEST(OpenOlatRule, KprimShowsAPairOfButtonsPerStatement) {
  const std::string item = FixtureItem(kFile, kKprim);
  const std::string preview = PreviewItem(item, "", 0);
  EXPECT_NE(preview.find("<div><label><input type='radio' name='itm0_210_211' value='211:correct'> +"
                         "</label> <label><input type='radio' name='itm0_210_211' value='211:wrong'> "
                         "&minus;</label> Mars</div>"),
            std::string::npos)
      << preview;
  EXPECT_EQ(preview.find("type='checkbox'"), std::string::npos);
  const Outcome outcome = Evaluate(item, PostedBody(item, {{"210_212", "212:wrong"}}));
  EXPECT_NE(outcome.page.find("value='212:wrong' checked disabled>"), std::string::npos)
      << outcome.page;
}

TEST(OpenOlatRule, EssayIsATextAreaOfTheWrittenSize) {
  const std::string preview = PreviewItem(FixtureItem(kFile, kEssay), "", 0);
  EXPECT_NE(preview.find("<textarea name='itm0_610' cols='50' rows='5' wrap='hard'></textarea>"),
            std::string::npos)
      << preview;
}

}  // namespace
}  // namespace pellmark::lms_test
