#include "render/rtf_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

TEST(RtfTextTest, ShowsTheTextOfADocument) {
  struct Case {
    const char* name;
    const char* rtf;
    const char* html;
  };
  const Case cases[] = {
      {"tables and info are left out",
       R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman Times;}}{\colortbl;\red0\green0\blue0;})"
       R"({\info{\title Quiz}{\author Me}}\f0\fs24 Hello})",
       "Hello"},
      {"ignorable destinations are left out", R"({\rtf1 a{\*\generator Writer;}b{\*\unknown x}c})", "abc"},
      {"paragraphs, lines and tabs", "{\\rtf1 one\\par two\\line three\\tab four}",
       "one<br>\ntwo<br>\nthree\tfour"},
      {"a newline after a backslash is a paragraph", "{\\rtf1 a\\\nb}", "a<br>\nb"},
      {"bare line ends are not text", "{\\rtf1 a\r\nb}", "ab"},
      {"bold, italic and underline runs nest and close",
       R"({\rtf1 {\b bold {\i both}} \ul under\ulnone  plain})",
       "<b>bold <i>both</i></b> <u>under</u> plain"},
      {"\\b0 and \\plain end runs", R"({\rtf1 \b x\b0 y\i z\plain w})", "<b>x</b>y<i>z</i>w"},
      {"a run still open at the end is closed", R"({\rtf1 \b x)", "<b>x</b>"},
      {"code page characters", R"({\rtf1\ansi caf\'e9 \'80 \'93q\'94})",
       "caf&#233; &#8364; &#8220;q&#8221;"},
      {"unicode with its fallback skipped", R"({\rtf1\uc1 \u8364?\u-3913?x})", "&#8364;&#61623;x"},
      {"\\uc0 skips nothing", R"({\rtf1\uc0\u233 e})", "&#233;e"},
      {"a surrogate pair joins", R"({\rtf1\uc1\u-10179?\u-8704?})", "&#128512;"},
      {"escaped braces and backslash", R"({\rtf1 \{x\} \\})", "{x} \\"},
      {"markup characters are escaped", R"({\rtf1 <b> & "q"})", "&lt;b&gt; &amp; &quot;q&quot;"},
      {"named punctuation", R"({\rtf1 a\emdash b\bullet\lquote c\rquote})",
       "a&#8212;b&#8226;&#8216;c&#8217;"},
      {"nonbreaking space, optional hyphen", R"({\rtf1 a\~b\-c})", "a&#160;bc"},
      {"binary data is skipped", "{\\rtf1 a\\bin3 {}\\c}", "ac"},
      {"a broken hex escape is dropped", R"({\rtf1 a\'zb})", "azb"},
      {"UTF-8 decoded from the XML text", "{\\rtf1 \xC3\xA9\xFF}", "&#233;&#65533;"},
      {"unbalanced closing braces are harmless", "{\\rtf1 a}}}b", "ab"},
      {"text that is not RTF is shown as plain text", "a\\b {c} <d>\ne", "a\\b {c} &lt;d&gt;<br>\ne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RtfToHtml(c.rtf), c.html);
  }
}

TEST(RtfTextTest, DeepNestingCostsNothing) {
  std::string rtf = "{\\rtf1 ";
  rtf += std::string(100000, '{') + "\\b x" + std::string(100000, '}') + "y}";
  EXPECT_EQ(RtfToHtml(rtf), "<b>x</b>y");
}

}  // namespace
}  // namespace pellmark
