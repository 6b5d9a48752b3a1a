#include "document/source_text.h"

#include <gtest/gtest.h>

#include "document/pellmark_doc.h"

namespace pellmark {
namespace {

TEST(SourceTextHtml, PutsEveryTagOnItsOwnLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"element with one character", "<a>x</a>",
       "<pre>\r\n&lt;a&gt;\r\nx\r\n&lt;/a&gt;\r\n</pre>"},
      {"empty text", "", "<pre></pre>"},
      {"ampersand stays", "a &amp; b", "<pre>a &amp; b</pre>"},
      {"dollars in the text become a less-than sign", "$$$x",
       "<pre>&lt;x</pre>"},
      {"dollars before a greater-than sign", "$$>",
       "<pre>&gt;$$\r\n</pre>"},
      {"lone greater-than sign", "a>b", "<pre>a&gt;\r\nb</pre>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SourceTextHtml(c.text), c.expected);
  }
}

struct CountingView : DocumentView {
  void OnUpdate(DocumentView* sender) override {
    ++updates;
    lastSender = sender;
  }
  int updates = 0;
  DocumentView* lastSender = nullptr;
};

TEST(ShowSourceText, SetsAFullPageAndUpdatesTheOtherViews) {
  CPellmarkDoc doc;
  CountingView sender, other;
  doc.AddView(&sender);
  doc.AddView(&other);
  doc.ShowSourceText(&sender, "<a/>");
  EXPECT_EQ(doc.GetPageMode(), FullHtml);
  EXPECT_EQ(doc.GetPageHtml(), "<pre>\r\n&lt;a/&gt;\r\n</pre>");
  EXPECT_EQ(sender.updates, 0);
  EXPECT_EQ(other.updates, 1);
  EXPECT_EQ(other.lastSender, &sender);
}

}  // namespace
}  // namespace pellmark
