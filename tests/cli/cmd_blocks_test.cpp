#include <gtest/gtest.h>

#include <string>

#include "support/command_run.h"

namespace pellmark {
namespace {

// Runs pellmark-cli with the given (shell-quoted) arguments.
CommandRun RunCli(const std::string& args) {
  return RunCommand(ShellQuote(PELLMARK_CLI) + " " + args);
}

std::string Fixture(const char* name) {
  return std::string("'") + PELLMARK_FIXTURES + "/xml/" + name + "'";
}

TEST(CmdBlocksTest, PrintsKindDepthStartLengthOfTheJoinedText) {
  struct Case {
    const char* name;
    const char* fixture;
    std::string expected_out;
    std::string expected_err;
  };
  const Case cases[] = {
      // Offsets count in the text with its CR LF pairs dropped.
      {"qti item with CR LF", "item_crlf.xml",
       "11\t0\t0\t21\n"
       "1\t0\t21\t17\n"
       "1\t1\t40\t17\n"
       "1\t2\t61\t9\n"
       "4\t3\t70\t2\n"
       "2\t3\t72\t10\n"
       "2\t2\t84\t7\n"
       "2\t1\t91\t18\n",
       ""},
      {"final < after LF and lone CR", "final_lt_mixed_breaks.xml",
       "1\t0\t0\t3\n"
       "3\t1\t3\t4\n"
       "4\t1\t7\t4\n"
       "-1\t1\t11\t1\n",
       "Block type -1 \n starts 11 [<] len 4294967295 [x]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun result = RunCli("blocks " + Fixture(c.fixture));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, c.expected_out);
    EXPECT_EQ(result.err, c.expected_err);
  }
}

TEST(CmdBlocksTest, UnreadableFileIsOneLineOnStderr) {
  const CommandRun result = RunCli("blocks " + Fixture("no_such_file.xml"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, std::string("pellmark-cli blocks: cannot read '") +
                            PELLMARK_FIXTURES +
                            "/xml/no_such_file.xml': No such file or directory\n");
}

TEST(CmdBlocksTest, WrongArgumentsPrintUsage) {
  for (const char* args : {"blocks", "blocks a b"}) {
    SCOPED_TRACE(args);
    const CommandRun result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "usage: pellmark-cli blocks FILE\n");
  }
}

}  // namespace
}  // namespace pellmark
