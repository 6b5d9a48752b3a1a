#include "common/utf16_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

// "<a>é\n☺😀</a>" in UTF-16 of either byte order, with its mark.
std::string Utf16(bool little, std::u16string_view text) {
  std::string bytes = little ? std::string("\xFF\xFE", 2) : std::string("\xFE\xFF", 2);
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += little ? low : high;
    bytes += little ? high : low;
  }
  return bytes;
}

TEST(Utf16TextTest, MarkedTextBecomesUtf8) {
  const std::u16string_view text = u"<a>\u00E9\n\u263A\U0001F600</a>";
  const std::string expected = "<a>\xC3\xA9\n\xE2\x98\xBA\xF0\x9F\x98\x80</a>";
  for (bool little : {true, false}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    std::string bytes = Utf16(little, text);
    EXPECT_TRUE(ConvertMarkedUtf16(&bytes));
    EXPECT_EQ(bytes, expected);
  }
}

TEST(Utf16TextTest, BrokenUnitsAndOtherTextsAreHandled) {
  struct Case {
    const char* name;
    std::string bytes;
    bool converted;
    std::string expected;
  };
  const Case cases[] = {
      {"lone high surrogate", Utf16(true, u"a") + std::string("\x00\xD8", 2) + "b" + std::string(1, '\0'),
       true, "a\xEF\xBF\xBD" "b"},
      {"lone low surrogate at the end", Utf16(false, u"x") + std::string("\xDC\x00", 2), true,
       "x\xEF\xBF\xBD"},
      {"odd last byte dropped", Utf16(true, u"ab") + "c", true, "ab"},
      {"mark alone", std::string("\xFE\xFF", 2), true, ""},
      {"UTF-32 mark is left alone", std::string("\xFF\xFE\0\0a\0\0\0", 8), false,
       std::string("\xFF\xFE\0\0a\0\0\0", 8)},
      {"UTF-8 text is left alone", "\xEF\xBB\xBF<a/>", false, "\xEF\xBB\xBF<a/>"},
      {"text without a mark", "<a/>", false, "<a/>"},
      {"one byte", "\xFF", false, "\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = c.bytes;
    EXPECT_EQ(ConvertMarkedUtf16(&bytes), c.converted);
    EXPECT_EQ(bytes, c.expected);
  }
}

}  // namespace
}  // namespace pellmark
