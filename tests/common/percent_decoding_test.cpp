#include "common/percent_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

using namespace std::string_literals;

TEST(PercentDecodingTest, DecodesOnlyWholeEscapes) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"space", "my%20picture.png", "my picture.png"},
      {"either case", "%c3%A9t%C3%a9", "\xC3\xA9t\xC3\xA9"},
      {"escaped percent is not decoded twice", "100%2541", "100%41"},
      {"escape at the very end", "a%41", "aA"},
      {"one digit at the end", "a%4", "a%4"},
      {"percent at the end", "a%", "a%"},
      {"not hexadecimal", "%4g%zz", "%4g%zz"},
      {"percent before an escape", "%%41", "%A"},
      {"plus is no space in an address", "a+b", "a+b"},
      {"NUL byte", "a%00b", "a\0b"s},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PercentDecoded(c.text), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
