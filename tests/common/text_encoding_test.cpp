#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

using namespace std::string_literals;

TEST(TextEncodingTest, DeclaredEncodingOfText) {
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"double quotes", R"(<?xml version="1.0" encoding="ISO-8859-1"?><q/>)", "ISO-8859-1"},
      {"single quotes", "<?xml version='1.0' encoding='windows-1252'?><q/>", "windows-1252"},
      {"spaces around =", "<?xml version='1.0' encoding = \t'latin1' ?>", "latin1"},
      {"standalone after it", "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>",
       "UTF-8"},
      {"line break dropped before it", "<?xml version='1.0'encoding='latin1'?>", "latin1"},
      {"leading white space", "  <?xml version='1.0' encoding='ISO-8859-15'?>", "ISO-8859-15"},
      // The XML reader takes form feed and vertical tab for white space,
      // so the declaration it reads names the same encoding here.
      {"form feed and vertical tab", "\f<?xml\fversion='1.0'\vencoding='latin1'?>", "latin1"},
      {"no declaration", "<questestinterop/>", "UTF-8"},
      {"declaration without encoding", "<?xml version='1.0'?><q encoding='latin1'/>", "UTF-8"},
      {"declaration later in the text", "<q/><?xml version='1.0' encoding='latin1'?>", "UTF-8"},
      {"processing instruction named xml-x", "<?xml-stylesheet encoding='latin1'?>", "UTF-8"},
      {"attribute whose name ends in encoding",
       "<?xml version='1.0' xencoding='latin1'?>", "UTF-8"},
      {"mismatched quotes", "<?xml version='1.0' encoding='latin1\"?>", "UTF-8"},
      {"unterminated", "<?xml version='1.0' encoding='latin1", "UTF-8"},
      {"missing value", "<?xml version='1.0' encoding=", "UTF-8"},
      {"not a name: header injection", "<?xml version='1.0' encoding='latin1; x=y'?>", "UTF-8"},
      {"not a name: leading digit", "<?xml version='1.0' encoding='8859-1'?>", "UTF-8"},
      {"not a name: too long", "<?xml version='1.0' encoding='" + std::string(41, 'a') + "'?>",
       "UTF-8"},
      {"unknown but well-formed name is kept", "<?xml version='1.0' encoding='x-klingon'?>",
       "x-klingon"},
      {"UTF-8 mark", "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?>", "UTF-8"},
      {"UTF-16LE mark", "\xFF\xFE<\0?\0"s, "UTF-16LE"},
      {"UTF-16BE mark", "\xFE\xFF\0<\0?"s, "UTF-16BE"},
      {"UTF-32LE mark", "\xFF\xFE\0\0<\0\0\0"s, "UTF-32LE"},
      {"UTF-32BE mark", "\0\0\xFE\xFF\0\0\0<"s, "UTF-32BE"},
      {"empty text", "", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeclaredXmlEncoding(c.text), c.expected);
  }
}

TEST(TextEncodingTest, PagesAreServedOnlyInEncodingsThatKeepAsciiMarkup) {
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"<?xml version='1.0' encoding='ISO-8859-1'?>", "ISO-8859-1"},
      {"<?xml version='1.0' encoding='Shift_JIS'?>", "Shift_JIS"},
      {"<?xml version='1.0' encoding='utf-16'?>", "UTF-8"},
      {"<?xml version='1.0' encoding='UCS-2'?>", "UTF-8"},
      {"<?xml version='1.0' encoding='EBCDIC-US'?>", "UTF-8"},
      {"\xFF\xFE<\0"s, "UTF-8"},
      {"\0\0\xFE\xFF"s, "UTF-8"},
      {"<q/>", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PageCharsetForText(c.text), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
