/*
 * Checks PointPicturesAt, which puts a folder in front of relative src values in img and iframe
 * tags. Absolute addresses, other attributes, other tags and text outside tags are left as
 * written. The folder is escaped to suit how the value is quoted. Quoted values are read whole, so
 * their contents are never taken for markup. The last test follows HTML item text through
 * RenderItem.
 */
#include "render/html_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "render/render_test_support.h"

namespace pellmark {
namespace {

TEST(PointPicturesAtTest, RelativePicturesComeFromTheItemsFolder) {
  struct Case {
    const char* html;
    const char* expected;
  };
  // Tag and attribute names match in any case, with optional blanks around '='. An address stays
  // as written if it starts with a scheme, '/', '#' or data:. imgx and iframes are different tags,
  // and src= in text outside a tag is left alone.
  const Case cases[] = {
      {"<p>Red<img src=\"Red_Apple.jpg\" alt=\"apple\"/></p>",
       "<p>Red<img src=\"file:///q/Red_Apple.jpg\" alt=\"apple\"/></p>"},
      {"<IMG alt='x' SRC = '../images/a.gif'>", "<IMG alt='x' SRC = 'file:///q/../images/a.gif'>"},
      {"<img src=a.png width=3>", "<img src=file:///q/a.png width=3>"},
      {"<img src=\"http://x.org/a.png\"><img src='data:image/png;base64,AA'>",
       "<img src=\"http://x.org/a.png\"><img src='data:image/png;base64,AA'>"},
      {"<img src='/abs/a.png'><img src='#x'><img data-src='a.png'>",
       "<img src='/abs/a.png'><img src='#x'><img data-src='a.png'>"},
      {"<a href='a.html'>a</a><imgx src='a.png'><p>src='a.png'</p>",
       "<a href='a.html'>a</a><imgx src='a.png'><p>src='a.png'</p>"},
      {"<img src='a.png'", "<img src='a.png'"},  // a tag that never closes
      {"<img\tsrc='%24IMS-CC-FILEBASE%24/p.png'>", "<img\tsrc='file:///q/%24IMS-CC-FILEBASE%24/p.png'>"},
      {"<iframe src=\"page.html\"></iframe><iframe src=\"https://v.example/e\"></iframe>",
       "<iframe src=\"file:///q/page.html\"></iframe><iframe src=\"https://v.example/e\"></iframe>"},
      {"<iframes src=\"a.html\">", "<iframes src=\"a.html\">"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(PointPicturesAt(c.html, "file:///q/"), c.expected);
  }
  // An empty folder leaves the html unchanged.
  EXPECT_EQ(PointPicturesAt("<img src='a.png'>", ""), "<img src='a.png'>");
  // A folder name cannot close the attribute.
  EXPECT_EQ(PointPicturesAt("<img src='a.png'>", "file:///x' onerror='y/"),
            "<img src='file:///x&#039; onerror=&#039;y/a.png'>");
  // Nor end an unquoted src: its blanks and ">" are written as in a URL.
  EXPECT_EQ(PointPicturesAt("<img src=a.png alt=a>", "file:///My Course x onerror=y>/"),
            "<img src=file:///My%20Course%20x%20onerror=y%3E/a.png alt=a>");
}

// Quoted values are read whole, as the report reads them to count the
// pictures: a ">" or "src=" inside one is text, not markup.
TEST(PointPicturesAtTest, QuotedValuesAreText) {
  struct Case {
    const char* html;
    const char* expected;
  };
  // A slash can separate the tag name from the attribute, just as a blank can.
  const Case cases[] = {
      {"<img alt=\"a>b\" src=\"pic.png\">", "<img alt=\"a>b\" src=\"file:///q/pic.png\">"},
      {"<img alt='x src=p.png' src='q.png'>", "<img alt='x src=p.png' src='file:///q/q.png'>"},
      {"<a title=\"<img src='a.png'>\">a</a>", "<a title=\"<img src='a.png'>\">a</a>"},
      {"<img/src='a.png'>", "<img/src='file:///q/a.png'>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(PointPicturesAt(c.html, "file:///q/"), c.expected);
  }
}

TEST(PointPicturesAtTest, HtmlItemTextsAndFormattedTextUseTheItemsFolder) {
  // Only text rendered as HTML is rewritten: the mattext with texttype text/html, and the
  // mat_formattedtext of type HTML. The plain mattext is escaped, so its img stays visible text
  // and gets no folder.
  const std::string html = RenderItem(
      Item("<material><mattext texttype='text/html'>&lt;img src=\"pic.gif\"&gt;</mattext>"
           "<mattext>&lt;img src=\"plain.gif\"&gt;</mattext>"
           "<mat_extension><mat_formattedtext type='HTML'>&lt;img src='bb.gif'&gt;"
           "</mat_formattedtext></mat_extension></material>"),
      RenderOptions().Base("file:///q/"));
  EXPECT_NE(html.find("<img src=\"file:///q/pic.gif\">"), std::string::npos) << html;
  EXPECT_NE(html.find("&lt;img src=&quot;plain.gif&quot;&gt;"), std::string::npos) << html;
  EXPECT_NE(html.find("<img src='file:///q/bb.gif'>"), std::string::npos) << html;
}

}  // namespace
}  // namespace pellmark
