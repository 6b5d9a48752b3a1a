#include "pages/question_paper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark {
namespace {

constexpr const char* kBase = "pellmark-file:///papers/";

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(PELLMARK_FIXTURES) + "/paper/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class QuestionPaperTest : public ::testing::Test {
 protected:
  QuestionPaperTest() { qti_.Parse(ReadFixture("three-questions.xml")); }

  std::string Paper(const std::vector<ItemAddress>& items = {},
                    const PaperOptions& options = {}) const {
    const PaperSource source{.qti = qti_,
                             .baseLocation = kBase,
                             .utf8Page = true,
                             .modulePath = "/opt/pellmark",
                             .fallbackTitle = "three-questions.xml",
                             .host = nullptr};
    return QuestionPaperHtml(source, items, options);
  }

  XmlDocument qti_;
};

// Where `part` starts in `html`, failing the test when it is not there.
size_t At(const std::string& html, const std::string& part) {
  const size_t at = html.find(part);
  EXPECT_NE(at, std::string::npos) << "missing: " << part;
  return at;
}

TEST_F(QuestionPaperTest, TitleThenEveryItemNumberedInDocumentOrder) {
  const std::string html = Paper();
  const std::string inOrder[] = {
      "<h1 class='paper-title'>Geography paper</h1>",
      "<div class='paper-item'>\n<h3 class='paper-number'>1. Capitals</h3>",
      "Which city is the capital of France?",
      "End of the capitals question.",
      "<div class='paper-item'>\n<h3 class='paper-number'>2. Oceans</h3>",
      "Name the largest ocean.",
      "End of the oceans question.",
      "<div class='paper-item'>\n<h3 class='paper-number'>3. Rivers</h3>",
      "End of the rivers question.",
      "</body></html>"};
  size_t from = 0;
  for (const std::string& part : inOrder) {
    const size_t at = html.find(part, from);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << part;
    from = at + part.size();
  }
  // The page's look is the previews' own, with the print rules after it.
  EXPECT_EQ(html.rfind("<html><head><link rel='stylesheet' href='res:///opt/pellmark/STYLE.CSS'>", 0),
            0u);
}

TEST_F(QuestionPaperTest, EachItemStartsAPageAndIsKeptWhole) {
  const std::string html = Paper();
  const size_t style = At(html, "<style>");
  const std::string sheet = html.substr(style, At(html, "</style>") - style);
  for (const char* rule : {".paper-item { break-inside: avoid;",
                           ".paper-item + .paper-item { break-before: page;"}) {
    EXPECT_NE(sheet.find(rule), std::string::npos) << rule;
  }
}

TEST_F(QuestionPaperTest, ShowsNoAnswersAndTakesNone) {
  const std::string html = Paper();
  // No Submit, no feedback, no hint or solution to unfold.
  for (const char* given : {"Submit", "Feedback: Paris is right.", "Solution: Paris.",
                            "Show solution", "<form"}) {
    EXPECT_EQ(html.find(given), std::string::npos) << given;
  }
  // Every control that could take an answer sits in a disabled fieldset.
  size_t controls = 0;
  for (const char* tag : {"<input", "<select", "<textarea"}) {
    for (size_t at = html.find(tag); at != std::string::npos; at = html.find(tag, at + 1)) {
      const std::string control = html.substr(at, html.find('>', at) - at);
      if (control.find("type='hidden'") != std::string::npos) continue;
      ++controls;
      const size_t opened = html.rfind("<fieldset class='paper-answers' disabled>", at);
      const size_t closed = html.rfind("</fieldset>", at);
      EXPECT_TRUE(opened != std::string::npos && (closed == std::string::npos || closed < opened))
          << "not disabled: " << control;
    }
  }
  // Three choices, a text field and three boxes: the kinds of answer show.
  EXPECT_EQ(controls, 7u);
}

TEST_F(QuestionPaperTest, PicturesAreAddressedAsOnThePreviews) {
  EXPECT_NE(Paper().find(std::string("src='") + kBase + "images/blue-square.png'"),
            std::string::npos);
}

TEST_F(QuestionPaperTest, OnlyTheItemsAskedForNumberedFromOne) {
  std::vector<ItemAddress> all = ItemAddresses(qti_);
  ASSERT_EQ(all.size(), 3u);
  const std::string html = Paper({all[1]});
  EXPECT_NE(html.find("<h3 class='paper-number'>1. Oceans</h3>"), std::string::npos);
  for (const char* other : {"Capitals", "Rivers", "2."}) {
    EXPECT_EQ(html.find(other), std::string::npos) << other;
  }
}

TEST_F(QuestionPaperTest, WhatFollowsAnItemStaysInItsBlock) {
  PaperOptions options;
  options.afterItem = [](const ItemAddress& item) { return "<p>key of " + item.address + "</p>"; };
  const std::string html = Paper({}, options);
  const std::string keys[] = {"<p>key of Q-CAPITAL</p>", "<p>key of Q-OCEAN</p>",
                              "<p>key of Q-RIVERS</p>"};
  const std::string ends[] = {"End of the capitals question.", "End of the oceans question.",
                              "End of the rivers question."};
  for (size_t n = 0; n < 3; ++n) {
    const size_t key = At(html, keys[n]);
    EXPECT_LT(At(html, ends[n]), key) << keys[n];
    // Right after the item, before its block closes.
    EXPECT_EQ(html.compare(key + keys[n].size(), 7, "</div>\n"), 0) << keys[n];
  }
}

TEST(QuestionPaperSectionsTest, ASectionsTitleAndMaterialOpenItsFirstItemOnce) {
  XmlDocument qti;
  qti.Parse(
      "<questestinterop><assessment ident='A' title='Chemistry'>"
      "<rubric><material><mattext>Use the periodic table.</mattext></material></rubric>"
      "<section ident='S1' title='Metals'><presentation_material><flow_mat><material>"
      "<mattext>About metals.</mattext></material></flow_mat></presentation_material>"
      "<item ident='i1'><presentation><material><mattext>Q one</mattext></material>"
      "</presentation></item><item ident='i2'><presentation><material><mattext>Q two"
      "</mattext></material></presentation></item></section>"
      "<section ident='S2'><item ident='i3'><presentation><material><mattext>Q three"
      "</mattext></material></presentation></item></section></assessment></questestinterop>");
  const PaperSource source{.qti = qti,
                           .baseLocation = kBase,
                           .utf8Page = true,
                           .modulePath = "/opt/pellmark",
                           .fallbackTitle = "",
                           .host = nullptr};
  const std::string html = QuestionPaperHtml(source);
  const std::string inOrder[] = {"<div class='paper-item'>\n", "Use the periodic table.",
                                 "<h2 class='paper-section'>Metals</h2>", "About metals.",
                                 "1.", "Q one", "<div class='paper-item'>\n<h3", "Q two",
                                 "<div class='paper-item'>\n<h3", "Q three"};
  size_t from = 0;
  for (const std::string& part : inOrder) {
    const size_t at = html.find(part, from);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << part << html;
    from = at + part.size();
  }
  for (const char* once : {"Use the periodic table.", "About metals.", "paper-section"})
    EXPECT_EQ(html.find(once), html.rfind(once)) << once;
}

TEST(PaperTitleTest, TheQuizBankOrSectionElseTheFallback) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"<questestinterop><assessment title='Quiz'><section title='Part'/></assessment>"
       "</questestinterop>",
       "Quiz"},
      {"<questestinterop><objectbank ident='b' title='Bank'/></questestinterop>", "Bank"},
      {"<questestinterop><assessment title=''><section title='Part'/></assessment>"
       "</questestinterop>",
       "Part"},
      {"<questestinterop><item ident='i' title='Item'/></questestinterop>", "file.xml"},
      {"<questestinterop><assessment title='A &amp; B'/></questestinterop>", "A &amp; B"},
  };
  for (const Case& c : cases) {
    XmlDocument qti;
    qti.Parse(c.text);
    EXPECT_EQ(PaperTitle(qti, "file.xml"), c.expected) << c.text;
  }
}

TEST(QuestionPaperHeadingTest, TitlesShowAsWrittenNeverAsTagsAndAnIdentIsNoTitle) {
  XmlDocument qti;
  qti.Parse(
      "<questestinterop><assessment title='Sums &amp; &lt;b&gt;'>"
      "<item ident='x' title='x'><presentation/></item>"
      "<item ident='y' title='a<b'><presentation/></item>"
      "</assessment></questestinterop>");
  const PaperSource source{.qti = qti,
                           .baseLocation = kBase,
                           .utf8Page = true,
                           .modulePath = "",
                           .fallbackTitle = "",
                           .host = nullptr};
  const std::string html = QuestionPaperHtml(source);
  for (const char* shown : {"<h1 class='paper-title'>Sums &amp; &lt;b&gt;</h1>",
                            "<h3 class='paper-number'>1.</h3>",
                            "<h3 class='paper-number'>2. a&lt;b</h3>"}) {
    EXPECT_NE(html.find(shown), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace pellmark
