#include "ui/recent_file_label.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(RecentFileLabelTest, KeepsTheNameWholeAndCutsTheFolder) {
  struct Case {
    const char* name;
    const char* path;
    size_t width;
    const char* expected;
  };
  const Case cases[] = {
      {"short path whole", "/home/ann/quiz.xml", 40, "/home/ann/quiz.xml"},
      {"exactly the width", "/a/bcdefgh.zip", 14, "/a/bcdefgh.zip"},
      {"one over the width", "/abc/cdefgh.zip", 14, "/a\u2026/cdefgh.zip"},
      {"folder start kept", "/home/ann/courses/2024/biology/week-one/exam.zip", 40,
       "/home/ann/courses/2024/biology\u2026/exam.zip"},
      {"name leaves no room", "/home/ann/a-very-long-export-file-name.imscc", 20,
       "\u2026/a-very-long-export-file-name.imscc"},
      {"no folder", "a-name-without-any-folder.xml", 10, "a-name-without-any-folder.xml"},
      // Characters, not bytes, and never half a character.
      {"multi-byte fits", "/h\u00e9/\u00e9t\u00e9.xml", 11, "/h\u00e9/\u00e9t\u00e9.xml"},
      {"multi-byte cut", "/\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9/q.xml", 10,
       "/\u00e9\u00e9\u2026/q.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecentFileLabel(c.path, c.width), c.expected);
  }
}

TEST(RecentFileLabelTest, AtMostTheDefaultWidthWhenTheNameFits) {
  const std::string path =
      "/srv/exports/department-of-natural-sciences/archive/2023/autumn/final.zip";
  const std::string label = RecentFileLabel(path);
  // The ellipsis is three bytes but one character.
  EXPECT_EQ(label.size() - 2, RecentFileLabelWidth) << label;
  EXPECT_TRUE(label.ends_with("\u2026/final.zip")) << label;
  EXPECT_TRUE(path.starts_with(label.substr(0, label.find("\u2026")))) << label;
}

}  // namespace
}  // namespace pellmark
