#include "common/file_url.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

TEST(FileUrlTest, EscapesOnlyBytesAboveAscii) {
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"/home/ann/quiz", "file:///home/ann/quiz"},
      {"/home/ann/caf\xC3\xA9", "file:///home/ann/caf%C3%A9"},
      {"/q/\xFF\x80", "file:///q/%FF%80"},
      // Left to the browser, which reads them alike in every charset.
      {"/q/a b%20#", "file:///q/a b%20#"},
      {"", "file://"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileUrlOfPath(c.path), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
