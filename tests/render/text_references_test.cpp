#include "render/text_references.h"

#include <gtest/gtest.h>

#include "render/render_test_support.h"

namespace pellmark {
namespace {

std::string Shown(std::string_view material, bool utf8Page = true) {
  RendererProbe renderer;
  renderer.LoadItem(Item("<material>" + std::string(material) + "</material>"));
  renderer.SetUtf8Page(utf8Page);
  std::string page = renderer.Render(0);
  const std::string tail = "</p>" + std::string(kNoResponses);
  if (!page.starts_with("<p>") || !page.ends_with(tail)) return "unexpected: " + page;
  return page.substr(3, page.size() - 3 - tail.size());
}

TEST(TextReferencesTest, MattextIsDecodedOnceBeforeItsTypeRule) {
  struct Case {
    const char* material;
    const char* expected;
  };
  const Case cases[] = {
      {"<mattext>A &amp; B &lt;c&gt;</mattext>", "A &amp; B &lt;c&gt;"},
      {"<mattext>caf&#233; &#x263A; &#38;</mattext>", "caf\xC3\xA9 \xE2\x98\xBA &amp;"},
      {"<mattext>&nbsp;x &#0; & y</mattext>", "&amp;nbsp;x &amp;#0; &amp; y"},
      {"<mattext texttype=\"text/html\">&lt;p&gt;Para &amp;amp; more&lt;/p&gt;</mattext>",
       "<p>Para &amp; more</p>"},
      {"<mattext texttype=\"text/html\">x&#60;b&#62;y&#60;/b&#62; &quot;q&apos;</mattext>",
       "x<b>y</b> \"q'"},
      {"<mattext texttype=\"text/html\"><![CDATA[<i>&amp;</i>]]></mattext>",
       "<i>&amp;</i>"},
      {"<mattext texttype='text/plain'>x&amp;'</mattext>", "x&amp;&#039;"},
      {"<mattext><![CDATA[&lt;b&gt;]]></mattext>", "&amp;lt;b&amp;gt;"},
      {"<matemtext>&lt;</matemtext>", "<strong>&lt;</strong>"},
      {"<mattext>&#xD800;&#x110000;&#1114111;&#x;&#12a;&AMP;</mattext>",
       "&amp;#xD800;&amp;#x110000;\xF4\x8F\xBF\xBF&amp;#x;&amp;#12a;&amp;AMP;"},
      {"<mattext>&&amp;;&#38;#38;</mattext>", "&amp;&amp;;&amp;#38;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    EXPECT_EQ(Shown(c.material), c.expected);
  }
}

TEST(TextReferencesTest, PagesInOtherCharsetsGetCharacterReferences) {
  // The file's own bytes pass through; only decoded characters change form,
  // and the reference written for them is not escaped again.
  EXPECT_EQ(Shown("<mattext>caf&#233; \xE9 &#x263A; &lt;</mattext>", false),
            "caf&#233; \xE9 &#9786; &lt;");
  EXPECT_EQ(Shown("<mattext texttype='text/html'>&lt;b&gt;&#xE9;&lt;/b&gt;</mattext>", false),
            "<b>&#233;</b>");
}

TEST(TextReferencesTest, BlackboardFormattedTextIsHtmlMaterial) {
  EXPECT_EQ(Shown("<mat_extension><mat_formattedtext type=\"HTML\">We &amp; "
                  "you&lt;br /&gt;</mat_formattedtext><mat_formattedtext>"
                  "<![CDATA[<b>x</b>]]></mat_formattedtext></mat_extension>"),
            "We & you<br /><b>x</b>");
  EXPECT_EQ(Shown("<mat_extension><other>x</other></mat_extension>"
                  "<material_ref><mat_formattedtext>y</mat_formattedtext>"
                  "</material_ref>"),
            "");
}

TEST(TextReferencesTest, LongRunsOfAmpersandsStayAsWritten) {
  const std::string text(100000, '&');
  EXPECT_EQ(DecodeTextReferences(text, TextUse::Markup, true), text);
  EXPECT_EQ(DecodeTextReferences("&" + std::string(40, '1') + ";", TextUse::Markup, true),
            "&" + std::string(40, '1') + ";");
}

TEST(TextReferencesTest, Utf8CharsetNames) {
  EXPECT_TRUE(IsUtf8Charset("UTF-8"));
  EXPECT_TRUE(IsUtf8Charset("utf8"));
  EXPECT_FALSE(IsUtf8Charset("ISO-8859-1"));
  EXPECT_FALSE(IsUtf8Charset(""));
}

}  // namespace
}  // namespace pellmark
