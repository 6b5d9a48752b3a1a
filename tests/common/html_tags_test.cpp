#include "common/html_tags.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

// The tag as "name [attr=value] [attr='value']", or "none".
std::string Described(std::string_view html, size_t from = 0) {
  const std::optional<HtmlTag> tag = NextHtmlTag(html, from);
  if (!tag) return "none";
  std::string out(tag->name);
  for (const HtmlAttribute& a : tag->attributes) {
    EXPECT_EQ(html.substr(a.valueAt, a.value.size()), a.value) << a.name;
    const std::string quote = a.quoted ? "'" : "";
    out += " [" + std::string(a.name) + "=" + quote + std::string(a.value) + quote + "]";
  }
  EXPECT_EQ(html[tag->close], '>');
  return out;
}

TEST(HtmlTagsTest, NamesAndAttributes) {
  struct Case {
    const char* html;
    const char* expected;
  };
  const Case cases[] = {
      {"<img alt=\"a>b\" src=\"pic.png\">", "img [alt='a>b'] [src='pic.png']"},
      {"<IMG SRC=pic.png>", "IMG [SRC=pic.png]"},
      {"<a href = 'x y' >", "a [href='x y']"},
      {"<a title=\"it's\" href='say \"hi\"'>", "a [title='it's'] [href='say \"hi\"']"},
      {"<img/src=\"p.png\"/>", "img [src='p.png']"},
      {"<img ismap src=p.png>", "img [src=p.png]"},
      {"<img src=p.png/>", "img [src=p.png/]"},
      {"<p class=a\"b>", "p [class=a\"b]"},
      {"<img\tsrc\n=\r'p'>", "img [src='p']"},
      {"</a>", "/a"},
      {"<br>", "br"},
      {"text a > b <b>bold</b>", "b"},
      {"<p title=\"x>", "none"},
      {"no tag", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(Described(c.html), c.expected);
  }
}

TEST(HtmlTagsTest, ReadsTagAfterTag) {
  const std::string html = "<p>x</p><img alt='>' src='a.png'>";
  std::vector<std::string> names;
  for (std::optional<HtmlTag> tag = NextHtmlTag(html, 0); tag;
       tag = NextHtmlTag(html, tag->close + 1))
    names.emplace_back(tag->name);
  EXPECT_EQ(names, (std::vector<std::string>{"p", "/p", "img"}));
}

TEST(HtmlTagsTest, FindIgnoresLetterCaseAndTakesTheFirst) {
  const std::string html = "<img SRC='a.png' src='b.png'>";
  const std::optional<HtmlTag> tag = NextHtmlTag(html, 0);
  ASSERT_TRUE(tag);
  ASSERT_NE(tag->Find("src"), nullptr);
  EXPECT_EQ(tag->Find("src")->value, "a.png");
  EXPECT_EQ(tag->Find("href"), nullptr);
}

}  // namespace
}  // namespace pellmark
