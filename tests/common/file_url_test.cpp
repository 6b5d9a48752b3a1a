#include "common/file_url.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

TEST(FileUrlTest, EscapesEveryByteButUnreservedOnesAndSlashes) {
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"/home/ann/quiz", "file:///home/ann/quiz"},
      {"/tmp/x-Y_z.9~/", "file:///tmp/x-Y_z.9~/"},
      {"/home/ann/caf\xC3\xA9", "file:///home/ann/caf%C3%A9"},
      {"/q/\xFF\x80", "file:///q/%FF%80"},
      // Each would end the path, start an escape or split an attribute.
      {"/q/a b%20#c?d", "file:///q/a%20b%2520%23c%3Fd"},
      {"/q/'\"<>&+;=()", "file:///q/%27%22%3C%3E%26%2B%3B%3D%28%29"},
      {"", "file://"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileUrlOfPath(c.path), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
