#include <gtest/gtest.h>

#include <string>

#include "document/pellmark_doc.h"
#include "support/form_post.h"
#include "support/recording_host.h"
#include "support/response_items.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

const std::string kFolder = std::string(PELLMARK_FIXTURES) + "/pages";
const std::string kResponseFolder = std::string(PELLMARK_FIXTURES) + "/response";
const std::string kHidden = "<input type='hidden' name='itemident' value='";

class ItemPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.OnOpenDocument(kFolder + "/items.xml"));
    ASSERT_EQ(doc.GetDocumentKind(), QtiFile);
  }

  // The result of answering item `ident` as the browser would post it.
  std::string Answer(const std::string& ident, const std::string& field,
                     const std::string& value) {
    std::string body = PostedFormBody(doc.GetItemPreviewHtml(ident), {{field, value}});
    return doc.GetItemResultHtml(body, ident);
  }

  RecordingHost host;
  CPellmarkDoc doc{host};
};

TEST_F(ItemPagesTest, ListShowsEveryItemOfTheFile) {
  EXPECT_EQ(doc.GetItemListHtml(),
            "<a href='#q1'>Capital of France</a><br>\n"
            "<a href='#untitled'>untitled - An item without a title</a><br>\n"
            "<a href='#~item3'>Second q1</a><br>\n"
            "<a href='#noproc'>noproc - No processing here</a><br>\n"
            "<a href='#pic'>Picture</a><br>\n");
}

// The second item named q1 is reached by its position: its preview and
// result pages are its own, while "q1" still names the first.
TEST_F(ItemPagesTest, AnItemWithARepeatedIdentIsReachedByPosition) {
  std::string preview = doc.GetItemPreviewHtml("~item3");
  EXPECT_EQ(preview.rfind(kHidden + "~item3'>", 0), 0u) << preview;
  EXPECT_NE(preview.find("Shadowed by the first q1"), std::string::npos) << preview;
  EXPECT_EQ(doc.GetItemResultHtml("", "~item3"),
            kHidden + "~item3'>ERROR - resprocessing block of item ~item3 was not found!");
  EXPECT_EQ(doc.GetItemPreviewHtml("~item1"),
            kHidden + "~item1'>ERROR - item ~item1 was not found!");
}

TEST_F(ItemPagesTest, MissingItemsAndProcessingAreReportedInThePage) {
  struct Case {
    const char* name;
    std::string html;
    std::string expected;
  };
  const Case cases[] = {
      {"preview of an unknown ident", doc.GetItemPreviewHtml("nosuch"),
       kHidden + "nosuch'>ERROR - item nosuch was not found!"},
      {"result of an unknown ident", doc.GetItemResultHtml("a=b", "nosuch"),
       kHidden + "nosuch'>ERROR - item nosuch was not found!"},
      {"idents compare with their letter case", doc.GetItemPreviewHtml("Q1"),
       kHidden + "Q1'>ERROR - item Q1 was not found!"},
      {"resprocessing below another child does not count",
       doc.GetItemResultHtml("", "noproc"),
       kHidden + "noproc'>ERROR - resprocessing block of item noproc was not found!"},
      {"the empty ident", doc.GetItemPreviewHtml(""),
       kHidden + "'>ERROR - item  was not found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.html, c.expected);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ItemPagesTest, PreviewRendersTheFirstItemWithTheIdent) {
  std::string html = doc.GetItemPreviewHtml("q1");
  EXPECT_EQ(html.rfind(kHidden + "q1'>", 0), 0u) << html;
  EXPECT_NE(html.find("Which city is the capital of France?"), std::string::npos);
  EXPECT_EQ(html.find("Shadowed"), std::string::npos);
  // Item number 0 for every item.
  EXPECT_NE(html.find("name='itm0_CITY'"), std::string::npos) << html;
}

// A Latin-1 file's pages stay in Latin-1: a character written as a
// reference is passed on as a reference, never as UTF-8 bytes that a
// Latin-1 page would show as two wrong letters.
TEST(ItemPagesEncodingTest, ReferencesInALatin1FileAreWrittenInLatin1) {
  testing_files::ScratchFolder folder;
  const std::string path = folder.Write(
      "latin1.xml",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><questestinterop>"
      "<item ident='a' title='Caf\xE9'><presentation><material>"
      "<mattext>[&#233;|\xE9]</mattext></material></presentation></item>"
      "</questestinterop>");
  RecordingHost host;
  CPellmarkDoc doc{host};
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_NE(doc.GetItemPreviewHtml("a").find("<p>[&#233;|\xE9]</p>"), std::string::npos)
      << doc.GetItemPreviewHtml("a");
}

TEST_F(ItemPagesTest, PicturesAreAddressedFromTheFilesFolder) {
  EXPECT_NE(doc.GetItemPreviewHtml("pic").find("src='file://" + kFolder + "/pic.gif'"),
            std::string::npos)
      << doc.GetItemPreviewHtml("pic");
}

TEST_F(ItemPagesTest, ResultEvaluatesThePostedAnswers) {
  struct Case {
    const char* name;
    std::string ident, field, value;
    const char* expected;
  };
  const Case cases[] = {
      {"right answer", "q1", "itm0_CITY", "PARIS", "SCORE = 1<br>"},
      {"wrong answer", "q1", "itm0_CITY", "LYON", "SCORE = 0<br>"},
      {"no answer, item without a title", "untitled", "", "", "SCORE = 5<br>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string html = Answer(c.ident, c.field, c.value);
    EXPECT_EQ(html.rfind(kHidden + c.ident + "'>", 0), 0u) << html;
    EXPECT_NE(html.find(c.expected), std::string::npos) << html;
  }
}

// The items of the response fixture, whose item q1 is a single choice.
class ResponseItemPagesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc.OnOpenDocument(kResponseFolder + "/items.xml")); }

  RecordingHost host;
  CPellmarkDoc doc{host};
};

TEST_F(ResponseItemPagesTest, ItemPagesFindTheItemOrSayWhy) {
  struct Case {
    const char* name;
    bool result;  // result page rather than preview
    std::string ident;
    std::string expected;
  };
  const Case cases[] = {
      {"preview of a missing item", false, "zz",
       kHidden + "zz'>ERROR - item zz was not found!"},
      {"result of a missing item", true, "zz",
       kHidden + "zz'>ERROR - item zz was not found!"},
      {"idents compare case-sensitively", false, "Q1",
       kHidden + "Q1'>ERROR - item Q1 was not found!"},
      {"result without resprocessing", true, "noproc",
       kHidden + "noproc'>ERROR - resprocessing block of item noproc was not found!"},
      {"resprocessing must be a direct child", true, "deepproc",
       kHidden + "deepproc'>ERROR - resprocessing block of item deepproc was not found!"},
      {"preview", false, "q1", kHidden + "q1'>" + CapitalItemHtml("file://" + kResponseFolder, "", false)},
      {"result", true, "q1",
       kHidden + "q1'>" + CapitalItemHtml("file://" + kResponseFolder, "", true) + "No.<p>SCORE = 0<br>\n</p>\n"},
      {"first of two equal idents", true, "dup",
       kHidden + "dup'><input type='hidden' name='itm0_respidents' value=''/>"
                 "<p>FIRST = 0<br>\n</p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result ? doc.GetItemResultHtml("", c.ident) : doc.GetItemPreviewHtml(c.ident),
              c.expected);
  }
}

}  // namespace
}  // namespace pellmark

namespace pellmark {
namespace {

// The assessment's and sections' rubrics for the candidate and their
// presentation material stand above each item they hold, outermost first;
// a Tutor rubric and an empty placeholder show nothing.
TEST(ItemPagesAroundTest, SectionAndAssessmentMaterialStandsAboveTheItem) {
  RecordingHost host;
  CPellmarkDoc doc{host};
  ASSERT_TRUE(doc.OnOpenDocument(kFolder + "/sections.xml"));
  const std::string inside = doc.GetItemPreviewHtml("q1");
  const size_t rubric = inside.find(
      "<table border='1'><tr><td><div style=\"margin-left:5\">Answer every question.</div>\n"
      "</td></tr></table>\n");
  const size_t part = inside.find("<td><div style=\"margin-left:5\">Part one: maps</div>");
  const size_t question = inside.find("Capital of France?");
  ASSERT_NE(rubric, std::string::npos) << inside;
  ASSERT_NE(part, std::string::npos) << inside;
  EXPECT_LT(rubric, part);
  EXPECT_LT(part, question);
  EXPECT_EQ(inside.find("Marking notes"), std::string::npos);
  // The assessment's empty presentation_material adds no table of its own.
  EXPECT_EQ(inside.find("<table"), rubric);
  EXPECT_EQ(inside.find("<table", rubric + 1), inside.rfind("<table", part));
  EXPECT_EQ(inside.find("<table", part), std::string::npos);

  const std::string outside = doc.GetItemPreviewHtml("q2");
  EXPECT_NE(outside.find("Answer every question."), std::string::npos);
  EXPECT_EQ(outside.find("Part one: maps"), std::string::npos);
}

}  // namespace
}  // namespace pellmark
