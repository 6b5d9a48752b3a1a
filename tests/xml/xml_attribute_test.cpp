#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "xml/xml_document.h"

namespace pellmark {
namespace {

TEST(XmlAttributeTest, RawValuesByTheForgivingScanner) {
  struct Case {
    const char* name;
    std::string tag;
    std::string attribute;
    std::string expected;
  };
  const Case cases[] = {
      {"first of two", "<item ident='q1' label = 'a b'>", "ident", "q1"},
      {"blanks around =", "<item ident='q1' label = 'a b'>", "label", "a b"},
      {"absent", "<item ident='q1' label = 'a b'>", "title", ""},
      {"double quotes inside single", "<a t='say \"hi\"'>", "t", "say \"hi\""},
      {"single quote inside double", "<a t=\"it's\">", "t", "it's"},
      {"blank before value", "<x a = 'v'>", "a", "v"},
      {"tabs as white space", "<x\ta\t=\t'v'>", "a", "v"},
      {"unquoted value ends the scan", "<x a=1 b='2'>", "a", ""},
      {"nothing after an unquoted value", "<x a=1 b='2'>", "b", ""},
      {"no attributes", "<x>", "a", ""},
      {"empty tag without attributes", "<x/>", "a", ""},
      {"empty tag", "<x a='1'/>", "a", "1"},
      {"slash in value of empty tag", "<x a='1/'/>", "a", "1/"},
      {"entities stay raw", "<a v='&lt;&amp;'>", "v", "&lt;&amp;"},
      {"blanks kept", "<a v='  x  '>", "v", "  x  "},
      {"empty value", "<a v=''>", "v", ""},
      {"word without = names the next value", "<a checked x='1'>", "checked", "1"},
      {"and the real name is lost", "<a checked x='1'>", "x", ""},
      {"prefix is part of the name", "<a xml:lang='en'>", "lang", ""},
      {"prefixed name", "<a xml:lang='en'>", "xml:lang", "en"},
      {"case-sensitive", "<a X='1'>", "x", ""},
      {"first of a repeated name", "<a x='1' x='2'>", "x", "1"},
      {"no blank between attributes", "<a x='1'y='2'>", "y", "2"},
      {"name is not a prefix match", "<a xy='1' x='2'>", "x", "2"},
      {"value cut by > of the tag", "<a x='1>2'>", "x", ""},
      {"word without =", "<a x>", "x", ""},
      {"blanks before the element name", "< a x='1'>", "x", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc;
    doc.Parse(c.tag);
    EXPECT_EQ(doc.Attribute(0, c.attribute), c.expected);
  }
}

TEST(XmlAttributeTest, OnlyElementsHaveAttributes) {
  XmlDocument doc;
  // 0 <a x='1'>, 1 text, 2 </a x='1'>, 3 <!-- x='1' -->, 4 unterminated.
  doc.Parse("<a x='1'>x='1'</a x='1'><!-- x='1' --><b x='1'");
  EXPECT_EQ(doc.Attribute(0, "x"), "1");
  for (int index : {1, 2, 3, 4, 5, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(doc.Attribute(index, "x"), "");
    EXPECT_EQ(doc.AttributeInt(index, "x", -9), -9);
  }
}

TEST(XmlAttributeTest, IntegersReadLikePercentI) {
  struct Case {
    const char* name;
    std::string value;
    int32_t expected;
  };
  constexpr int32_t kFallback = 77;
  const Case cases[] = {
      {"decimal", "3", 3},
      {"leading zero is octal", "010", 8},
      {"hexadecimal", "0x1F", 31},
      {"hexadecimal upper X", "0X1f", 31},
      {"stops at first non-digit", "12px", 12},
      {"octal stops at 8", "08", 0},
      {"zero", "0", 0},
      {"0x without hex digit reads the 0", "0xg", 0},
      {"lone 0x reads the 0", "0x", 0},
      {"negative", "-7", -7},
      {"negative hexadecimal", "-0x10", -16},
      {"plus sign", "+5", 5},
      {"leading blanks", " \t42", 42},
      {"letters", "abc", kFallback},
      {"sign only", "-", kFallback},
      {"blank then sign only", " +", kFallback},
      {"blank only", "   ", kFallback},
      {"sign then blank", "- 5", kFallback},
      {"largest", "2147483647", INT32_MAX},
      {"smallest", "-2147483648", INT32_MIN},
      {"too large saturates", "2147483648", INT32_MAX},
      {"too small saturates", "-2147483649", INT32_MIN},
      {"2^32 + 1 does not wrap", "4294967297", INT32_MAX},
      {"huge hexadecimal", "0xFFFFFFFFFFFFFFFFFF", INT32_MAX},
      {"huge negative octal", "-0777777777777777777777777", INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc;
    doc.Parse("<a n='" + c.value + "'/>");
    EXPECT_EQ(doc.AttributeInt(0, "n", kFallback), c.expected);
  }
  XmlDocument doc;
  doc.Parse("<a n='' m='5'/>");
  EXPECT_EQ(doc.AttributeInt(0, "n", kFallback), kFallback) << "empty value";
  EXPECT_EQ(doc.AttributeInt(0, "absent", kFallback), kFallback);
}

}  // namespace
}  // namespace pellmark
