#include "platform/file_access_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

constexpr const char* kBlockAll =
    R"([{"trigger":{"url-filter":"^file:"},"action":{"type":"block"}}])";

std::string AllowingRules(const std::string& pattern) {
  return R"([{"trigger":{"url-filter":"^file:"},"action":{"type":"block"}},)"
         R"({"trigger":{"url-filter":")" +
         pattern +
         R"(","url-filter-is-case-sensitive":true},"action":{"type":"ignore-previous-rules"}}])";
}

TEST(FileAccessRulesTest, AllowsOnlyTheFolderAsTheBrowserWritesIt) {
  struct Case {
    const char* name;
    std::string folder;
    std::string expected;
  };
  const Case cases[] = {
      {"plain folder", "/tmp/imscpAb12", AllowingRules("^file:///tmp/imscpAb12/")},
      // Regular-expression characters stand for themselves; the JSON string
      // doubles the backslash.
      {"dots and brackets", "/home/a.b/c+(d)[e]$",
       AllowingRules(R"(^file:///home/a\\.b/c\\+\\(d\\)\\[e\\]\\$/)")},
      // Space, quotes and non-ASCII bytes as the browser percent-encodes
      // them, with hex letters in either case.
      {"space and quote", "/q/my \"quiz\"", AllowingRules("^file:///q/my%20%22quiz%22/")},
      {"UTF-8 name", "/q/caf\xC3\xA9", AllowingRules("^file:///q/caf%[Cc]3%[Aa]9/")},
      {"characters kept as they are", "/q/a%b;c,d@e", AllowingRules("^file:///q/a%b;c,d@e/")},
      {"no folder", "", kBlockAll},
      {"relative folder", "quiz", kBlockAll},
      {"trailing slash", "/tmp/x/", kBlockAll},
      {"parent step", "/tmp/x/../etc", kBlockAll},
      {"current step", "/tmp/./x", kBlockAll},
      {"root", "/", kBlockAll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileAccessRules(c.folder), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
