#include "ui/command_line.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(CommandLineTest, AtMostOneFile) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string file;
    bool error;
  };
  const Case cases[] = {
      {"nothing", {}, "", false},
      {"one file", {"quiz.xml"}, "quiz.xml", false},
      {"two files", {"a.xml", "b.xml"}, "", true},
      {"unknown option", {"-x"}, "", true},
      {"dash file after --", {"--", "-x"}, "-x", false},
      {"lone dash is a name", {"-"}, "-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.error.empty(), !c.error) << line.error;
    if (!c.error) {
      EXPECT_EQ(line.file, c.file);
    }
  }
}

}  // namespace
}  // namespace pellmark
