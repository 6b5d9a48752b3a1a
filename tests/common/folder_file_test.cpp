#include "common/folder_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace pellmark {
namespace {

class FolderFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pellmark-folder-file-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    root_ = dir_ + "/root";
    std::filesystem::create_directories(root_ + "/pages/sub");
    std::filesystem::create_directories(dir_ + "/elsewhere");
    std::ofstream(root_ + "/pages/a.html") << "inside";
    std::ofstream(dir_ + "/elsewhere/secret.txt") << "secret";
    std::filesystem::create_symlink(dir_ + "/elsewhere/secret.txt", root_ + "/pages/out.html");
    std::filesystem::create_directory_symlink(dir_ + "/elsewhere", root_ + "/sd");
    std::filesystem::create_symlink("../a.html", root_ + "/pages/sub/same.html");
    std::filesystem::create_symlink(root_ + "/pages/a.html", root_ + "/absolute.html");
    mkfifo((root_ + "/pipe").c_str(), 0600);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string dir_, root_;
};

TEST_F(FolderFileTest, OpensOnlyRegularFilesThatResolveInsideTheFolder) {
  struct Case {
    const char* relative;
    int error;  // 0: opens and reads "inside"
  };
  const Case cases[] = {
      {"pages/a.html", 0},
      {"pages/./a.html", 0},
      {"pages/sub/../a.html", 0},
      {"pages/sub/same.html", 0},  // a relative link that stays inside
      {"pages/out.html", ENOENT},  // a link to a file outside
      {"sd/secret.txt", ENOENT},   // through a linked folder
      {"../elsewhere/secret.txt", ENOENT},
      {"pages/../../elsewhere/secret.txt", ENOENT},
      {"/etc/hostname", ENOENT},
      {"absolute.html", ENOENT},  // absolute links are not followed, even inward
      {"pages/none.html", ENOENT},
      {"pages", EISDIR},
      {"pipe", EINVAL},
      {"", ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    errno = 0;
    const UniqueFd fd = OpenFileInFolder(root_, c.relative);
    if (c.error == 0) {
      ASSERT_TRUE(fd.valid()) << std::strerror(errno);
      char buffer[16] = {};
      EXPECT_EQ(read(fd.get(), buffer, sizeof buffer), 6);
      EXPECT_STREQ(buffer, "inside");
    } else {
      EXPECT_FALSE(fd.valid());
      EXPECT_EQ(errno, c.error) << std::strerror(errno);
    }
  }
}

// Without openat2 no link is followed at all, so none can lead out; a
// link that would stay inside stops working too.
TEST_F(FolderFileTest, StepByStepWalkFollowsNoLink) {
  ForceStepByStepFolderWalk(true);
  struct Case {
    const char* relative;
    bool opens;
  };
  const Case cases[] = {
      {"pages/a.html", true},
      {"pages/./a.html", true},
      {"pages/out.html", false},  // a link to a file outside
      {"sd/secret.txt", false},   // through a linked folder
      {"pages/sub/same.html", false},
      {"pages/sub/../a.html", false},
      {"../elsewhere/secret.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    errno = 0;
    const UniqueFd fd = OpenFileInFolder(root_, c.relative);
    EXPECT_EQ(fd.valid(), c.opens) << std::strerror(errno);
    if (fd.valid()) {
      char buffer[16] = {};
      EXPECT_EQ(read(fd.get(), buffer, sizeof buffer), 6);
      EXPECT_STREQ(buffer, "inside");
    } else {
      EXPECT_EQ(errno, ENOENT) << std::strerror(errno);
    }
  }
  ForceStepByStepFolderWalk(false);
}

TEST(PathBelowFolderTest, GivesThePathInsideTheFolder) {
  struct Case {
    const char* path;
    bool below;
    const char* relative;
  };
  const Case cases[] = {
      {"/a/b/c.html", true, "c.html"},  {"/a/b/x/../y", true, "x/../y"},
      {"/a/b", false, ""},              {"/a/b/", false, ""},
      {"/a/bc/d", false, ""},           {"/a/c", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string relative;
    EXPECT_EQ(PathBelowFolder("/a/b", c.path, &relative), c.below);
    if (c.below) {
      EXPECT_EQ(relative, c.relative);
    }
  }
}

}  // namespace
}  // namespace pellmark
