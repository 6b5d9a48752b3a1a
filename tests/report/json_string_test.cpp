#include "report/json_string.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(JsonStringTest, EscapesWhatJsonNeedsAndKeepsEveryOtherByteVisible) {
  struct Case {
    const char* name;
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", "abc", "\"abc\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"control characters", std::string("\n\r\t\x01\x1f", 5) + std::string(1, '\0'),
       "\"\\n\\r\\t\\u0001\\u001f\\u0000\""},
      {"UTF-8 of two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
      {"a Latin-1 byte", "caf\xE9", "\"caf\\u00e9\""},
      {"a stray continuation byte", "\x80x", "\"\\u0080x\""},
      {"an overlong slash", "\xC0\xAF", "\"\\u00c0\\u00af\""},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\"\\u00e0\\u0080\\u00af\""},
      {"a surrogate", "\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},
      {"above U+10FFFF", "\xF4\x90\x80\x80",
       "\"\\u00f4\\u0090\\u0080\\u0080\""},
      {"a sequence cut off at the end", "\xE2\x82", "\"\\u00e2\\u0082\""},
      {"a sequence cut off by ASCII", "\xE2\x82z", "\"\\u00e2\\u0082z\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JsonString(c.input), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
