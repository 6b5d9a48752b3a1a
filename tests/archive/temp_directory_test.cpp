#include "archive/temp_directory.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ListFolder;
using testing_files::ReadFile;
using testing_files::ScopedTmpdir;
using testing_files::ScratchFolder;

TEST(TemporaryFolder, FollowsTmpdir) {
  {
    ScopedTmpdir tmpdir("/var/tmp/");
    EXPECT_EQ(TemporaryFolder(), "/var/tmp");
  }
  {
    ScopedTmpdir tmpdir("");
    EXPECT_EQ(TemporaryFolder(), "/tmp");
  }
}

TEST(MakeTemporaryDirectory, MakesAPrivateImscpFolderInTmpdir) {
  ScratchFolder scratch;
  ScopedTmpdir tmpdir(scratch.path());
  std::string first, second;
  ASSERT_EQ(MakeTemporaryDirectory(&first).ToString(), "OK");
  ASSERT_EQ(MakeTemporaryDirectory(&second).ToString(), "OK");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  // The name says whose it is, for a later run to clean up after a kill.
  const std::string owned = scratch.path() + "/imscp" + std::to_string(getpid()) + "-";
  EXPECT_EQ(first.rfind(owned, 0), 0u) << first;
  EXPECT_EQ(first.size(), owned.size() + 6) << first;
  struct stat info;
  ASSERT_EQ(stat(first.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// The id of a process that has ended.
pid_t EndedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(RemoveAbandonedTemporaryDirectories, RemovesOnlyFoldersOfEndedProcesses) {
  ScratchFolder scratch;
  ScopedTmpdir tmpdir(scratch.path());
  const std::string ended = "imscp" + std::to_string(EndedProcess());
  const std::string running = "imscp" + std::to_string(getpid());
  scratch.Write(ended + "-abcdef/pages/a.html", "left behind");
  scratch.Write(running + "-abcdef/a.html", "in use");
  scratch.Write("imscpAbCdEf/a.html", "an older name: whose it is cannot be told");
  scratch.Write(ended + "-file00", "a file, not a folder");
  scratch.Write(ended + "-toolong/a.html", "not a name we write");
  scratch.Write("elsewhere/keep.txt", "kept");
  ASSERT_EQ(symlink((scratch.path() + "/elsewhere").c_str(),
                    (scratch.path() + "/" + ended + "-linked").c_str()),
            0);

  EXPECT_EQ(RemoveAbandonedTemporaryDirectories(), 1);
  std::vector<std::string> kept = {"elsewhere",          ended + "-file00",
                                   ended + "-linked",    ended + "-toolong",
                                   running + "-abcdef", "imscpAbCdEf"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(ListFolder(scratch.path()), kept);
  EXPECT_EQ(ReadFile(scratch.path() + "/elsewhere/keep.txt"), "kept");
}

TEST(MakeTemporaryDirectory, FailsWithTheSystemsReasonNamingTheFolder) {
  ScratchFolder scratch;
  scratch.Write("file", "not a folder");
  struct Case {
    const char* name;
    std::string tmpdir;
    std::string message;
  };
  const Case cases[] = {
      {"missing", scratch.path() + "/missing",
       "Cannot make a folder in " + scratch.path() + "/missing: No such file or directory"},
      {"a file", scratch.path() + "/file/",
       "Cannot make a folder in " + scratch.path() + "/file: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedTmpdir tmpdir(c.tmpdir);
    std::string path = "untouched";
    EXPECT_EQ(MakeTemporaryDirectory(&path).ToString(), "Failed: " + c.message);
    EXPECT_EQ(path, "untouched");
  }
}

TEST(RemoveDirectoryTree, EmptiesNestedFoldersButKeepsTheDirectory) {
  ScratchFolder scratch;
  std::string root = scratch.Folder("root");
  scratch.Write("root/a.txt", "a");
  scratch.Write("root/b/c/d.txt", "d");
  scratch.Folder("root/b/e");
  RemoveDirectoryTree(root);
  EXPECT_EQ(ListFolder(root), std::vector<std::string>{});
  EXPECT_EQ(rmdir(root.c_str()), 0);
}

TEST(RemoveDirectoryTree, RemovesLinksWithoutTouchingWhatTheyPointTo) {
  ScratchFolder scratch;
  std::string outside = scratch.Folder("outside");
  std::string kept = scratch.Write("outside/keep.txt", "keep");
  std::string root = scratch.Folder("root");
  scratch.Folder("root/sub");
  ASSERT_EQ(symlink(outside.c_str(), (root + "/link").c_str()), 0);
  ASSERT_EQ(symlink(outside.c_str(), (root + "/sub/link").c_str()), 0);
  ASSERT_EQ(symlink(kept.c_str(), (root + "/file-link").c_str()), 0);
  ASSERT_EQ(symlink("/nonexistent", (root + "/dangling").c_str()), 0);

  RemoveDirectoryTree(root);
  EXPECT_EQ(ListFolder(root), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(kept), "keep");
  EXPECT_EQ(ListFolder(outside), std::vector<std::string>{"keep.txt"});
}

TEST(RemoveDirectoryTree, DoesNotEnterADirectoryThatIsALink) {
  ScratchFolder scratch;
  std::string outside = scratch.Folder("outside");
  std::string kept = scratch.Write("outside/keep.txt", "keep");
  std::string link = scratch.path() + "/link";
  ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);
  RemoveDirectoryTree(link);
  EXPECT_EQ(ReadFile(kept), "keep");
}

// Deeper than the number of descriptors the process may hold open.
TEST(RemoveDirectoryTree, HandlesNestingDeeperThanTheDescriptorLimit) {
  const int depth = 600;
  ScratchFolder scratch;
  std::string root = scratch.Folder("root");
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  for (int i = 0; i < depth; ++i) {
    ASSERT_EQ(mkdirat(fd, "d", 0700), 0);
    int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    close(fd);
    ASSERT_GE(next, 0);
    fd = next;
  }
  close(fd);

  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  low.rlim_cur = depth / 3;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  RemoveDirectoryTree(root);
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(ListFolder(root), std::vector<std::string>{});
}

}  // namespace
}  // namespace pellmark
