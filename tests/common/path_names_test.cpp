#include "common/path_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace pellmark {
namespace {

TEST(LowerCaseExtension, AfterTheLastDotOfTheFileName) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"/a/Quiz.XML", "xml"},     {"/a/PACK.Zip", "zip"},
      {"/a/pack.zip.bak", "bak"}, {"/a/noextension", ""},
      {"/a.b/file", ""},          {"/a/notes.", ""},
      {"", ""},                   {"/a.b/quiz.QTI", "qti"},
      {"pack.d/", ""},            {"quiz.xml", "xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(LowerCaseExtension(c.path), c.expected);
  }
}

TEST(PathNames, FolderAndFileName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* file;
  };
  const Case cases[] = {
      {"/tmp/x/quiz.xml", "/tmp/x", "quiz.xml"},
      {"/quiz.xml", "", "quiz.xml"},
      {"quiz.xml", "", "quiz.xml"},
      {"/tmp/x/", "/tmp/x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FolderOf(c.path), c.folder);
    EXPECT_EQ(FileNameOf(c.path), c.file);
  }
}

TEST(AbsolutePath, JoinsRelativePathsToTheWorkingDirectory) {
  char buffer[4096];
  ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
  std::string cwd = buffer;
  if (cwd.back() != '/') cwd += '/';
  EXPECT_EQ(AbsolutePath("a/b.xml"), cwd + "a/b.xml");
  EXPECT_EQ(AbsolutePath("/x/../b.xml"), "/x/../b.xml");
}

}  // namespace
}  // namespace pellmark
