#include "common/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace pellmark {
namespace {

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

int OpenNull() { return open("/dev/null", O_RDONLY | O_CLOEXEC); }

TEST(UniqueFd, ClosesWhatItOwnsExactlyOnce) {
  int raw = OpenNull();
  ASSERT_GE(raw, 0);
  {
    UniqueFd owner(raw);
    EXPECT_TRUE(owner.valid());
    EXPECT_EQ(owner.get(), raw);
    EXPECT_TRUE(IsOpen(raw));
  }
  EXPECT_FALSE(IsOpen(raw));

  // Moving hands the descriptor on: the moved-from owner closes nothing.
  raw = OpenNull();
  ASSERT_GE(raw, 0);
  UniqueFd moved;
  {
    UniqueFd first(raw);
    moved = std::move(first);
    EXPECT_FALSE(first.valid());
    EXPECT_EQ(first.get(), -1);
  }
  EXPECT_TRUE(IsOpen(raw));
  UniqueFd constructed(std::move(moved));
  EXPECT_FALSE(moved.valid());
  EXPECT_TRUE(IsOpen(raw));
  constructed.reset();
  EXPECT_FALSE(IsOpen(raw));
  EXPECT_FALSE(constructed.valid());
}

TEST(UniqueFd, AssigningOrResettingClosesTheEarlierDescriptor) {
  const int earlier = OpenNull();
  const int later = OpenNull();
  ASSERT_GE(earlier, 0);
  ASSERT_GE(later, 0);
  UniqueFd owner(earlier);
  owner = UniqueFd(later);
  EXPECT_FALSE(IsOpen(earlier));
  EXPECT_TRUE(IsOpen(later));
  const int third = OpenNull();
  ASSERT_GE(third, 0);
  owner.reset(third);
  EXPECT_FALSE(IsOpen(later));
  EXPECT_EQ(owner.get(), third);
}

TEST(UniqueFd, ReleaseHandsTheDescriptorOverOpen) {
  const int raw = OpenNull();
  ASSERT_GE(raw, 0);
  {
    UniqueFd owner(raw);
    EXPECT_EQ(owner.release(), raw);
    EXPECT_FALSE(owner.valid());
  }
  EXPECT_TRUE(IsOpen(raw));
  close(raw);
}

TEST(UniqueFd, NegativeValuesOwnNothing) {
  UniqueFd none(-5);
  EXPECT_FALSE(none.valid());
  EXPECT_EQ(none.get(), -1);
  EXPECT_EQ(none.release(), -1);
}

TEST(UniqueFd, ClosingKeepsTheErrnoOfTheFailureBeforeIt) {
  // A descriptor number nothing has open: closing it fails with EBADF,
  // which must not replace the error the caller is about to report.
  const int notOpen = 1 << 20;
  ASSERT_FALSE(IsOpen(notOpen));
  {
    UniqueFd owner(notOpen);
    errno = ENOENT;
  }
  EXPECT_EQ(errno, ENOENT);

  // Closing a real descriptor keeps it too.
  UniqueFd owner(OpenNull());
  ASSERT_TRUE(owner.valid());
  errno = EACCES;
  owner.reset();
  EXPECT_EQ(errno, EACCES);
}

}  // namespace
}  // namespace pellmark
