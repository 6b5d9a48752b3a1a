#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/command_run.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/tree";

// Output holds stdout and stderr.
CommandRun RunCli(const std::string& tmpdir, const std::string& arguments) {
  return RunCommand("TMPDIR='" + tmpdir + "' '" + PELLMARK_CLI + "' tree " +
                  arguments + " 2>&1");
}

const char kPackageTree[] =
    "  8 8 0 metadata\n"
    "  2 2 0 organizations\n"
    "    3 3 0 Course &amp; more\n"
    "      4 4 0 Unit 1\n"
    "        5 5 0 Lesson\n"
    "        5 5 1 Quiz\n"
    "      5 5 1 I2\n"
    "    3 3 1 ORG2\n"
    "  6 6 0 resources\n"
    "    10 10 0 Lesson\n"
    "      16 16 0 pages/lesson.html\n"
    "        8 8 0 metadata\n"
    "      17 16 1 pages/photo.jpg\n"
    "      7 7 0 R_CSS\n"
    "    15 10 1 Quiz\n"
    "      22 16 0 quiz.xml\n"
    "    12 10 2 R_CSS\n"
    "      22 16 0 style.css\n";

TEST(CliTree, PrintsTheNodesOfAPackageAndCleansUp) {
  char scratch[] = "/tmp/cmd_tree_testXXXXXX";
  ASSERT_NE(mkdtemp(scratch), nullptr);
  const std::string tmp = scratch;
  struct Case {
    const char* name;
    std::string arguments;
    int status;
    std::string output;
  };
  const Case cases[] = {
      {"zip", "'" + kFixtures + "/package.zip'", 0,
       std::string("1 1 0 package.zip\n") + kPackageTree},
      {"manifest in a directory", "'" + kFixtures + "/package/imsmanifest.xml'", 0,
       std::string("1 1 0 imsmanifest.xml\n") + kPackageTree},
      {"no organizations", "'" + kFixtures + "/no_organizations/imsmanifest.xml'", 0,
       "1 1 0 imsmanifest.xml\n"
       "  2 2 0 organizations\n"
       "  6 6 0 resources\n"
       "    10 10 0 R1\n"
       "      16 16 0 a.html\n"},
      {"QTI file", "'" + kFixtures + "/package/quiz.xml'", 1,
       "pellmark-cli tree: " + kFixtures + "/package/quiz.xml is not a content package\n"},
      {"no argument", "", 2, "usage: pellmark-cli tree PACKAGE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run = RunCli(tmp, c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.output);
    // The extracted package went with the document.
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
  }
  std::filesystem::remove_all(tmp);
}

}  // namespace
}  // namespace pellmark
