#include "common/placeholder_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

std::string Filled(const std::string& text, const PlaceholderValues& values) {
  std::string out = "<";
  AppendWithPlaceholdersFilled(text, '[', ']', values, &out);
  return out;
}

TEST(PlaceholderTextTest, FillsEachPlaceholderOnceFromLeftToRight) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const PlaceholderValues values = {
      {"x", "3"}, {"self", "a[self]"}, {"", "[]"}, {"y", "[x]"}, {"long", "[long][long]"}};
  const Case cases[] = {
      {"no placeholder", "5 plus 3", "<5 plus 3"},
      {"every occurrence", "[x] and [x]", "<3 and 3"},
      {"at both ends", "[x][x]", "<33"},
      {"unknown name stays", "[z] [x]", "<[z] 3"},
      {"value holding its own placeholder", "[self]!", "<a[self]!"},
      {"empty name whose value is its placeholder", "[][]", "<[][]"},
      {"value holding another placeholder", "[y] [x]", "<[x] 3"},
      {"value that doubles itself", "[long]", "<[long][long]"},
      {"an opening bracket before the name", "[[x]", "<[3"},
      {"a name holding a closing bracket never matches", "[x]x]", "<3x]"},
      {"unclosed", "[x", "<[x"},
      {"brackets the other way", "]x[", "<]x["},
      {"empty text", "", "<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Filled(c.text, values), c.expected);
  }
}

TEST(PlaceholderTextTest, OtherBracketsLeaveSquareOnesAlone) {
  std::string out;
  AppendWithPlaceholdersFilled("{x} [x] {{x}} {x", '{', '}', {{"x", "{x}1"}}, &out);
  EXPECT_EQ(out, "{x}1 [x] {{x}1} {x");
}

TEST(PlaceholderTextTest, OneMarkAtBothEnds) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"each placeholder", "`w` kg and `w`", "50 kg and 50"},
      {"side by side", "`w``w`", "5050"},
      {"an unknown name's closing mark opens the next", "`a` kg `w`", "`a` kg 50"},
      {"text between two placeholders is no name", "`w` and `w` ` ", "50 and 50 ` "},
      {"value holding the mark", "`tick` `w`", "` 50"},
      {"unclosed", "`w", "`w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    AppendWithPlaceholdersFilled(c.text, '`', '`', {{"w", "50"}, {"tick", "`"}}, &out);
    EXPECT_EQ(out, c.expected);
  }
}

}  // namespace
}  // namespace pellmark
