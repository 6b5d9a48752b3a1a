#include "pages/bank_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmark {
namespace {

std::vector<BankOutlineEntry> OutlineOf(const std::string& text) {
  XmlDocument qti;
  qti.Parse(text);
  return BankSectionOutline(qti);
}

TEST(BankOutlineTest, SectionsAreFoldersOfTheirQuestionsInFileOrder) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<BankOutlineEntry> expected;
  };
  const Case cases[] = {
      {"nested sections, names decoded, a title repeating the ident",
       "<questestinterop><objectbank ident='B'><section ident='S1' title='One &amp; two'>"
       "<item ident='a' title='First'/><section ident='S2'><item ident='b' title='b'/></section>"
       "<item ident='c' title='Third'/></section><section><item ident='d'/></section>"
       "</objectbank></questestinterop>",
       {{0, true, "One & two", ""},
        {1, false, "First", "a"},
        {1, true, "S2", ""},
        {2, false, "b", "b"},
        {1, false, "Third", "c"},
        {0, true, "Section", ""},
        {1, false, "d", "d"}}},
      {"questions without an ident of their own, or sharing one, by position",
       "<objectbank><section title='S'><item title='x'/><item ident='q' title='y'/>"
       "<item ident='q' title='z'/></section></objectbank>",
       {{0, true, "S", ""},
        {1, false, "Item 1", "~item1"},
        {1, false, "y", "q"},
        {1, false, "Item 3", "~item3"}}},
      {"a bank of questions only, as Canvas writes one",
       "<questestinterop><objectbank ident='B'><item ident='a'/><item ident='b'/></objectbank>"
       "</questestinterop>",
       {}},
      {"an assessment's sections are no bank's",
       "<questestinterop><assessment><section title='S'><item ident='a'/></section></assessment>"
       "</questestinterop>",
       {}},
      {"questions outside the sections are left to the item list",
       "<objectbank><item ident='loose'/><section title='S'><item ident='a'/></section></objectbank>",
       {{0, true, "S", ""}, {1, false, "a", "a"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutlineOf(c.text), c.expected);
  }
}

// Sections nested past any real library's depth end the outline there,
// however deep the file goes.
TEST(BankOutlineTest, DeepNestingStopsAtABoundedDepth) {
  std::string text = "<objectbank>";
  for (int n = 0; n < 5000; ++n) text += "<section>";
  text += "<item ident='deep'/>";
  for (int n = 0; n < 5000; ++n) text += "</section>";
  text += "</objectbank>";
  const std::vector<BankOutlineEntry> outline = OutlineOf(text);
  ASSERT_FALSE(outline.empty());
  EXPECT_LT(outline.size(), 100u);
  EXPECT_TRUE(outline.back().section);
}

}  // namespace
}  // namespace pellmark
