#include "common/status.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace pellmark {
namespace {

TEST(Status, KindMessageAndTextOfEachFactory) {
  struct Case {
    const char* name;
    Status status;
    bool ok;
    bool cancelled;
    bool failed;
    std::string message;
    std::string text;
  };
  const Case cases[] = {
      {"default", Status(), true, false, false, "", "OK"},
      {"ok", Status::Ok(), true, false, false, "", "OK"},
      {"cancelled", Status::Cancelled(), false, true, false, "", "Cancelled"},
      {"failed", Status::Failed("The disk is on fire."), false, false, true,
       "The disk is on fire.", "Failed: The disk is on fire."},
      {"failed without words", Status::Failed(""), false, false, true, "", "Failed: "},
      {"errno with its path", Status::FromErrno("Cannot open /a/b", ENOENT), false, false,
       true, "Cannot open /a/b: No such file or directory",
       "Failed: Cannot open /a/b: No such file or directory"},
      {"errno of a full disk", Status::FromErrno("Cannot extract the entry x", ENOSPC), false,
       false, true, "Cannot extract the entry x: No space left on device",
       "Failed: Cannot extract the entry x: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.status.ok(), c.ok);
    EXPECT_EQ(c.status.cancelled(), c.cancelled);
    EXPECT_EQ(c.status.failed(), c.failed);
    EXPECT_EQ(c.status.message(), c.message);
    EXPECT_EQ(c.status.ToString(), c.text);
  }
}

TEST(Status, EqualOnlyInKindAndMessage) {
  EXPECT_EQ(Status(), Status::Ok());
  EXPECT_EQ(Status::FromErrno("x", EACCES), Status::Failed("x: Permission denied"));
  // A failure without words is still no success, nor a cancellation.
  EXPECT_NE(Status::Failed(""), Status::Ok());
  EXPECT_NE(Status::Failed(""), Status::Cancelled());
  EXPECT_NE(Status::Cancelled(), Status::Ok());
  EXPECT_NE(Status::Failed("a"), Status::Failed("b"));
}

}  // namespace
}  // namespace pellmark
