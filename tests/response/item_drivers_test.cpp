#include "response/item_drivers.h"

#include <gtest/gtest.h>

#include <string>

#include "common/recording_host.h"
#include "common/text_file.h"
#include "render/item_renderer.h"
#include "response/item_pages.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

const std::string kFixture =
    std::string(PELLMARK_FIXTURES) + "/response/items.xml";
const char kBase[] = "file:///items/";

class ItemDriversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(kFixture, &text, &error)) << error;
    qti_.Parse(std::move(text));
  }

  std::string ItemXml(const std::string& ident) {
    int item = FindItemByIdent(qti_, ident);
    EXPECT_NE(item, -1) << ident;
    return qti_.ElementXml(item);
  }

  // What the evaluation must show above its result section.
  std::string ReviewRendering(const std::string& body,
                              const std::string& itemXml) {
    ItemRenderer renderer(&host_);
    renderer.Decode(body, 0);
    renderer.SetBaseLocation(kBase);
    renderer.LoadItem(itemXml);
    renderer.SetReviewMode(true);
    return renderer.Render(0);
  }

  RecordingHost host_;
  XmlDocument qti_{&host_};
};

std::string ChoiceBody(const std::string& choice) {
  std::string body =
      "itemident=q1&itm0_R_rcode=lidscm&itm0_R_rinputs=itm0_R";
  if (!choice.empty()) body += "&itm0_R=" + choice;
  return body + "&itm0_respidents=itm0_R+&Submit=Submit";
}

TEST_F(ItemDriversTest, EvaluateItemRendersReadOnlyThenResultSection) {
  struct Case {
    const char* name;
    std::string ident;
    std::string body;
    std::string section;
  };
  const Case cases[] = {
      {"right choice", "q1", ChoiceBody("B"), "Yes!<p>SCORE = 1<br>\n</p>\n"},
      {"wrong choice", "q1", ChoiceBody("A"), "No.<p>SCORE = 0<br>\n</p>\n"},
      {"no choice", "q1", ChoiceBody(""), "No.<p>SCORE = 0<br>\n</p>\n"},
      {"empty body", "q1", "", "No.<p>SCORE = 0<br>\n</p>\n"},
      {"form of another item", "q1",
       "itm0_respidents=itm0_X+&itm0_X_rcode=lidscm&itm0_X_rinputs=itm0_X"
       "&itm0_X=B",
       "No.<p>SCORE = 0<br>\n</p>\n"},
      {"feedback in the order run, unknown id adds nothing", "fb", "",
       "secondfirst<p></p>\n"},
      {"unanswered holds when nothing was posted; variables as stored", "unans", "",
       "<p>D = 2.000000<br>\nD = 0<br>\n</p>\n"},
      {"no resprocessing", "noproc", "", "<p></p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string xml = ItemXml(c.ident);
    std::string page = EvaluateItem(c.body, xml, kBase, 0, &host_);
    EXPECT_EQ(page, ReviewRendering(c.body, xml) + c.section);
  }
}

TEST_F(ItemDriversTest, EvaluatedItemShowsTheAnswerDisabled) {
  std::string page = EvaluateItem(ChoiceBody("B"), ItemXml("q1"), kBase, 0,
                                  &host_);
  EXPECT_NE(page.find("value='B' checked disabled"), std::string::npos);
  EXPECT_NE(page.find("value='A' disabled"), std::string::npos);
  EXPECT_NE(page.find("src='file:///items/img/map.png'"), std::string::npos);
}

TEST_F(ItemDriversTest, PreviewIsAFreshEnabledRendering) {
  std::string xml = ItemXml("q1");
  ItemRenderer renderer(&host_);
  renderer.LoadItem(xml);
  renderer.SetBaseLocation(kBase);
  std::string expected = renderer.Render(0);
  EXPECT_EQ(PreviewItem(xml, kBase, 0, &host_), expected);
  EXPECT_EQ(PreviewItem(xml, kBase, 0, &host_), expected);
  EXPECT_EQ(expected.find("disabled"), std::string::npos);
  EXPECT_NE(expected.find("name='itm0_respidents' value='itm0_R '"),
            std::string::npos);
  EXPECT_NE(PreviewItem(xml, kBase, 3, &host_).find("itm3_respidents"),
            std::string::npos);
}

TEST_F(ItemDriversTest, ItemPagesFindTheItemOrSayWhy) {
  const std::string field = "<input type='hidden' name='itemident' value='";
  struct Case {
    const char* name;
    bool result;  // result page rather than preview
    std::string ident;
    std::string expected;
  };
  const Case cases[] = {
      {"preview of a missing item", false, "zz",
       field + "zz'>ERROR - item zz was not found!"},
      {"result of a missing item", true, "zz",
       field + "zz'>ERROR - item zz was not found!"},
      {"idents compare case-sensitively", false, "Q1",
       field + "Q1'>ERROR - item Q1 was not found!"},
      {"result without resprocessing", true, "noproc",
       field +
           "noproc'>ERROR - resprocessing block of item noproc was not found!"},
      {"resprocessing must be a direct child", true, "deepproc",
       field + "deepproc'>ERROR - resprocessing block of item deepproc was "
               "not found!"},
      {"preview", false, "q1",
       field + "q1'>" + PreviewItem(ItemXml("q1"), "file:///dir/", 0, &host_)},
      {"result", true, "q1",
       field + "q1'>" +
           EvaluateItem("", ItemXml("q1"), "file:///dir/", 0, &host_)},
      {"first of two equal idents", true, "dup",
       field + "dup'>" + ReviewRendering("", ItemXml("dup")) +
           "<p>FIRST = 0<br>\n</p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string html =
        c.result ? ItemResultHtml(qti_, "", c.ident, "file:///dir", &host_)
                 : ItemPreviewHtml(qti_, c.ident, "file:///dir", &host_);
    EXPECT_EQ(html, c.expected);
  }
}

}  // namespace
}  // namespace pellmark
