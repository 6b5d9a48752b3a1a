#include "common/ascii.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(AsciiTest, HexDigitValue) {
  struct Case {
    char c;
    int expected;
  };
  const Case cases[] = {
      {'0', 0},  {'9', 9},   {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
      {'g', -1}, {'G', -1},  {'/', -1}, {':', -1}, {'@', -1}, {'`', -1},
      {' ', -1}, {'\0', -1}, {'\xB9', -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
    EXPECT_EQ(HexDigitValue(c.c), c.expected);
  }
}

// Only A-Z change: the bytes just outside the range and bytes from 0x80
// up (Latin-1 capitals among them) stay, whatever the locale says.
TEST(AsciiTest, LowerAndUpperTouchOnlyAsciiLetters) {
  struct Case {
    const char* text;
    const char* lower;
    const char* upper;
  };
  const Case cases[] = {
      {"Quiz.XML", "quiz.xml", "QUIZ.XML"},
      {"@AZ[`az{", "@az[`az{", "@AZ[`AZ{"},
      {"caf\xC3\x89 \xC9", "caf\xC3\x89 \xC9", "CAF\xC3\x89 \xC9"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AsciiLowered(c.text), c.lower);
    EXPECT_EQ(AsciiUppered(c.text), c.upper);
  }
}

TEST(AsciiTest, ComparisonsIgnoringCase) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
    bool startsWith;
  };
  const Case cases[] = {
      {"IMG", "img", true, true},      {"img", "imgs", false, false},
      {"iframe", "IF", false, true},   {"@", "`", false, false},
      {"[", "{", false, false},        {"\xC9", "\xE9", false, false},
      {"", "", true, true},            {"src", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal);
    EXPECT_EQ(StartsWithIgnoringAsciiCase(c.a, c.b), c.startsWith);
  }
}

}  // namespace
}  // namespace pellmark
