#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace pellmark {
namespace {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Runs pellmark-cli with the given (shell-quoted) arguments and collects its
// exit status and both output streams.
CliResult RunCli(const std::string& args) {
  // Test programs run in parallel: the file names carry the process id.
  const std::string stem =
      testing::TempDir() + "blocks_" + std::to_string(getpid());
  const std::string out_path = stem + "_out.txt";
  const std::string err_path = stem + "_err.txt";
  const std::string command = std::string("'") + PELLMARK_CLI + "' " + args +
                              " >'" + out_path + "' 2>'" + err_path + "'";
  const int raw = std::system(command.c_str());
  CliResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out_path),
                   ReadAll(err_path)};
  std::remove(out_path.c_str());
  std::remove(err_path.c_str());
  return result;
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
    const CliResult result = RunCli("blocks " + Fixture(c.fixture));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, c.expected_out);
    EXPECT_EQ(result.err, c.expected_err);
  }
}

TEST(CmdBlocksTest, UnreadableFileIsOneLineOnStderr) {
  const CliResult result = RunCli("blocks " + Fixture("no_such_file.xml"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, std::string("pellmark-cli blocks: cannot read '") +
                            PELLMARK_FIXTURES +
                            "/xml/no_such_file.xml': No such file or directory\n");
}

TEST(CmdBlocksTest, WrongArgumentsPrintUsage) {
  for (const char* args : {"blocks", "blocks a b"}) {
    SCOPED_TRACE(args);
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "usage: pellmark-cli blocks FILE\n");
  }
}

}  // namespace
}  // namespace pellmark
