#include "document/page_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "support/form_post.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

const std::string kFolder = std::string(PELLMARK_FIXTURES) + "/pages";

// Expected pages are written with $M where the module path goes.
std::string WithModulePath(std::string text) {
  const std::string module = CPellmarkDoc::GetModulePath();
  for (size_t at = text.find("$M"); at != std::string::npos;
       at = text.find("$M", at + module.size()))
    text.replace(at, 2, module);
  return text;
}

const std::string kHead =
    "<html><head><link rel='stylesheet' href='res://$M/STYLE.CSS'></head>\n";
const std::string kPreviewTop =
    kHead +
    "<body><h2>QTI Item preview</h2><form action='' method='POST'>"
    "<table width='90%' border='2' align='center'><tr><td bgcolor='white'>";
const std::string kPreviewBottom =
    "</td></tr><tr><td align='center'><input type='Submit' name='Submit'>"
    "</td></tr></table>\n</form><p/><b><a href='#back'>back</a></b>"
    " <b><a href='#item-key'>Show the answer key</a></b>"
    "<p><img src='res://$M/lorvane_c_logo.gif'></p></body></html>";
const std::string kResultTop =
    kHead +
    "<body><h2>QTI Item preview</h2>"
    "<table width='90%' border='2' align='center'><tr><td bgcolor='white'>";
const std::string kResultBottom =
    "</td></tr><tr><td align='center'><h3><a href='#list'>Finish</a></h3>"
    "</td></tr></table>\n<p><img src='res://$M/lorvane_c_logo.gif'><br/>"
    "</body></html>";

class PageBuildersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.OnOpenDocument(kFolder + "/items.xml"));
    ASSERT_EQ(doc.GetPageMode(), ItemListRequested);
  }
  RecordingHost host;
  CPellmarkDoc doc{host};
};

TEST_F(PageBuildersTest, ListPage) {
  EXPECT_EQ(BuildItemListPage(doc),
            WithModulePath(
                kHead +
                "<body><h2>QTI Items in current XML file</h2>"
                "<table width='90%' border='2' align='center'><tr><td bgcolor='white'>"
                "<a href='#q1'>Capital of France</a><br>\n"
                "<a href='#untitled'>untitled - An item without a title</a><br>\n"
                "<a href='#~item3'>Second q1</a><br>\n"
                "<a href='#noproc'>noproc - No processing here</a><br>\n"
                "<a href='#pic'>Picture</a><br>\n"
                "</td></tr></table><p><b><a href='#answer-key'>Answer key</a></b></p>"
                "</body></html>"));
  EXPECT_EQ(doc.GetPageMode(), ItemList);
}

TEST_F(PageBuildersTest, PreviewPageFramesTheItemInAForm) {
  EXPECT_EQ(BuildItemPreviewPage(doc, "nosuch"),
            WithModulePath(kPreviewTop +
                           "<input type='hidden' name='itemident' value='nosuch'>"
                           "ERROR - item nosuch was not found!" +
                           kPreviewBottom));
  EXPECT_EQ(doc.GetPageMode(), ItemPreview);

  const std::string form = doc.GetItemPreviewHtml("q1");
  EXPECT_EQ(BuildItemPreviewPage(doc, "q1"),
            WithModulePath(kPreviewTop) + form + WithModulePath(kPreviewBottom));
}

TEST_F(PageBuildersTest, ResultPageFramesTheEvaluation) {
  EXPECT_EQ(BuildItemResultPage(doc, PostedBytes("itemident=noproc"), "noproc"),
            WithModulePath(kResultTop +
                           "<input type='hidden' name='itemident' value='noproc'>"
                           "ERROR - resprocessing block of item noproc was not found!" +
                           kResultBottom));
  EXPECT_EQ(doc.GetPageMode(), ItemResult);
}

TEST_F(PageBuildersTest, PostedAnswerArrivesWhole) {
  // The answer is the last field of the body, right before the zero byte
  // that the builder drops: losing one more byte would lose the score.
  std::string body = PostedFormBody(doc.GetItemPreviewHtml("q1"), {});
  body.erase(body.rfind("&Submit=Submit"));
  body += "&itm0_CITY=PARIS";

  const std::string page = BuildItemResultPage(doc, PostedBytes(body), "q1");
  EXPECT_EQ(page, WithModulePath(kResultTop) + doc.GetItemResultHtml(body, "q1") +
                      WithModulePath(kResultBottom));
  EXPECT_NE(page.find("SCORE = 1<br>"), std::string::npos) << page;
}

// Items an LMS rule knows: one that only shows text offers no Submit, one
// scored without resprocessing is evaluated all the same.
TEST(LmsItemPagesTest, TextOnlyHasNoSubmitAndAHotSpotIsScoredWithoutResprocessing) {
  RecordingHost host;
  CPellmarkDoc doc{host};
  ASSERT_TRUE(doc.OnOpenDocument(std::string(PELLMARK_FIXTURES) + "/lms/canvas_items.xml"));
  const std::string text = doc.GetItemPreviewHtml("textonly");
  EXPECT_EQ(BuildItemPreviewPage(doc, "textonly"),
            WithModulePath(kPreviewTop) + text +
                WithModulePath("</td></tr></table>\n</form><p/><b><a href='#back'>back</a></b>"
                               "<p><img src='res://$M/lorvane_c_logo.gif'></p></body></html>"));
  const std::string choice = doc.GetItemPreviewHtml("mc");
  EXPECT_EQ(BuildItemPreviewPage(doc, "mc"),
            WithModulePath(kPreviewTop) + choice + WithModulePath(kPreviewBottom));

  const std::string result = doc.GetItemResultHtml(
      "itemident=hotspot&itm0_respidents=itm0_response1&itm0_response1_rcode=xyshs&"
      "itm0_response1_rinputs=itm0_response1.x+itm0_response1.y+itm0_response1.w+itm0_response1.h&"
      "itm0_response1.x=30&itm0_response1.y=20&itm0_response1.w=100&itm0_response1.h=100",
      "hotspot");
  EXPECT_EQ(result.find("resprocessing block"), std::string::npos) << result;
  EXPECT_NE(result.find("SCORE = 100.000000<br>"), std::string::npos) << result;
  // A type its rule scores only from resprocessing is still refused without.
  EXPECT_NE(doc.GetItemResultHtml("itemident=upload", "upload").find("resprocessing block"),
            std::string::npos);
}

TEST(FormBodyOfPostedDataTest, DropsExactlyTheLastByte) {
  struct Case {
    const char* name;
    std::string posted;
    std::string body;
  };
  const Case cases[] = {
      {"nothing posted", "", ""},
      {"only the terminator", std::string(1, '\0'), ""},
      {"one byte", "x", ""},
      {"body and terminator", std::string("a=1&b=2\0", 8), "a=1&b=2"},
      {"the last byte goes even when it is not zero", "a=12", "a=1"},
      {"zero bytes inside stay", std::string("a\0b\0", 4), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormBodyOfPostedData(c.posted), c.body);
  }
}

}  // namespace
}  // namespace pellmark
