#include "report/html_references.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(HtmlReferencesTest, PicturesAndLinksOfEveryTag) {
  EXPECT_EQ(HtmlReferences("<p>x<IMG alt='a>b' SRC=\"a.png\"/><a class=x href=b.html>b</a>"
                           "<link href='s.css'><img src=c&amp;d.png><img data-src='n'>"
                           "<a name='top'><img src=\"unclosed"),
            (std::vector<HtmlReference>{{"a.png", true},
                                        {"b.html", false},
                                        {"s.css", false},
                                        {"c&d.png", true}}));
  EXPECT_TRUE(HtmlReferences("no tags & <unclosed src='x'").empty());
}

TEST(HtmlReferencesTest, LocalAddressesAreFilesOfTheContent) {
  struct Case {
    const char* address;
    bool local;
  };
  const Case cases[] = {
      {"images/a.png", true},
      {"../$IMS-CC-FILEBASE$/a.png", true},
      {"$WIKI_REFERENCE$/pages/x", true},
      {"a b.png", true},
      {"c:one-letter/scheme", false},
      {"http://x/a.png", false},
      {"HTTPS://x", false},
      {"mailto:a@b", false},
      {"data:image/png;base64,xx", false},
      {"//cdn/x.js", false},
      {"#top", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(IsLocalAddress(c.address), c.local);
  }
}

}  // namespace
}  // namespace pellmark
