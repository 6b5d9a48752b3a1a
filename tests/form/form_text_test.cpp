#include "form/form_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace pellmark {
namespace {

TEST(FormTextTest, EncodeIdentifier) {
  struct Case {
    const char* name;
    std::string input;
    const char* expected;
  };
  const Case cases[] = {
      {"letters and digits", "Q1", "Q1"},
      {"space", "q 1", "q_201"},
      {"first underscore escaped, later kept", "a_b_c", "a_5fb_c"},
      {"leading underscore", "_x", "_5fx"},
      {"dots around an underscore", "a.b_c.d", "a_2eb_c_2ed"},
      {"high byte as a signed char", "caf\xE9", "caf_ffffffe9"},
      {"empty", "", ""},
      {"control and zero bytes", std::string("a\tb\0", 4), "a_09b_00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeIdentifier(c.input), c.expected);
  }
}

TEST(FormTextTest, EscapeHtml) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"a<b", "a&lt;b"},
      {"x & y", "x &amp; y"},
      {"say \"hi\" it's", "say &quot;hi&quot; it&#039;s"},
      {"&gt;", "&amp;gt;"},
      {"<>&'\"", "&lt;&gt;&amp;&#039;&quot;"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(EscapeHtml(c.input), c.expected);
  }
}

TEST(FormTextTest, ResponseTypeCode) {
  struct Case {
    const char* type;
    int32_t expected;
    bool supported;
  };
  const Case cases[] = {
      {"lidscm", 0x1113, true},  {"lidmcm", 0x1213, true},
      {"strsfs", 0x3142, true},  {"numsfs", 0x4142, true},
      {"lidocm", 0x1313, true},  {"lidscz", 0x1111, true},
      {"xyshs", 0x2122, true},   {"grpscm", 0x5113, true},
      {"numsss", 0x4132, true},  {"strsfz", 0x3141, true},
      {"lidscs", 0x1112, true},  {"lidshm", 0x1123, true},
      {"strsfm", 0x3143, true},  {"xysss", 0x2132, true},
      {"lidofm", 0x1343, true},  {"grpmhz", 0x5221, true},
      {"xyosm", 0x2333, true},   {"numofz", 0x4341, true},
      {"lidsem", 0x1103, false}, {"lidsfx", 0x1140, false},
      {"lid_cm", 0x1013, false}, {"lidsc", 0x1110, false},
      {"lid", 0x1000, false},    {"lidsz", 0x1100, false},
      {"", 0, false},            {"qscm", 0, false},
      {"scm", 0x3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ResponseTypeCode(c.type), c.expected);
    EXPECT_EQ(IsSupportedResponseCode(ResponseTypeCode(c.type)), c.supported);
  }
}

TEST(FormTextTest, FormatInteger) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(-2), "-2");
  EXPECT_EQ(FormatInteger(std::numeric_limits<int32_t>::min()), "-2147483648");
}

}  // namespace
}  // namespace pellmark
