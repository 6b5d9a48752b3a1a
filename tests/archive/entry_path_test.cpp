#include "archive/entry_path.h"

#include <gtest/gtest.h>

#include <optional>

namespace pellmark {
namespace {

TEST(SafeEntryPath, SplitsNamesThatStayInsideTheDirectory) {
  struct Case {
    const char* name;
    EntryPath expected;
  };
  const Case cases[] = {
      {"imsmanifest.xml", {{}, "imsmanifest.xml"}},
      {"items/q1.xml", {{"items"}, "q1.xml"}},
      {"items/", {{"items"}, ""}},
      {"a/b/c/", {{"a", "b", "c"}, ""}},
      {"./a//b/./c.txt", {{"a", "b"}, "c.txt"}},
      {"a..b/..c", {{"a..b"}, "..c"}},
      {"pic\\logo.png", {{"pic"}, "logo.png"}},  // as archives made on Windows write it
      {"a\\b/c\\", {{"a", "b", "c"}, ""}},
      {"\xe8\x8b\xb1\xe5\x9b\xbd.xml", {{}, "\xe8\x8b\xb1\xe5\x9b\xbd.xml"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<EntryPath> path = SafeEntryPath(c.name);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, c.expected);
  }
}

TEST(SafeEntryPath, RefusesNamesThatLeadOutside) {
  const char* names[] = {
      "/etc/passwd", "../evil.txt", "a/../../evil.txt", "a/..",
      "..",          "\\evil.txt",  "..\\evil.txt",     "a\\..\\..\\evil",
      "C:\\evil",    "c:evil",      "",                 "./",
      "/",           ".",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SafeEntryPath(name).has_value());
  }
}

}  // namespace
}  // namespace pellmark
