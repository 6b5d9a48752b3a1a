// End-to-end runs of pellmark-cli preview and evaluate.

#include <gtest/gtest.h>

#include <string>

#include "document/pellmark_doc.h"
#include "support/command_run.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

const std::string kFixtureDir = std::string(PELLMARK_FIXTURES) + "/response";
const std::string kFixture = kFixtureDir + "/items.xml";

// Runs pellmark-cli with `args` (already shell-quoted where needed) and
// `input` on stdin, from the directory `cwd`.
CommandRun RunCli(const std::string& args, const std::string& input = "",
                  const std::string& cwd = ".") {
  return RunCommand(ShellQuote(PELLMARK_CLI) + " " + args, input, cwd);
}

class ItemCommandsTest : public ::testing::Test {
 protected:
  // The command prints what the document builds for the same file.
  void SetUp() override { ASSERT_TRUE(doc_.OnOpenDocument(kFixture)); }
  RecordingHost host_;
  CPellmarkDoc doc_{host_};
};

TEST_F(ItemCommandsTest, PreviewPrintsThePagePartExactly) {
  CommandRun run = RunCli("preview items.xml q1", "", kFixtureDir);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, doc_.GetItemPreviewHtml("q1"));
  EXPECT_NE(run.out.find("src='file://" + kFixtureDir + "/img/map.png'"),
            std::string::npos);
}

TEST_F(ItemCommandsTest, EvaluateTakesTheBodyFromArgumentOrStdin) {
  const std::string body =
      "itm0_respidents=itm0_R+&itm0_R_rcode=lidscm&itm0_R_rinputs=itm0_R"
      "&itm0_R=B";
  std::string expected =
      doc_.GetItemResultHtml(body, "q1");
  ASSERT_NE(expected.find("SCORE = 1"), std::string::npos);

  CommandRun fromArgument = RunCli("evaluate '" + kFixture + "' q1 '" + body + "'");
  EXPECT_EQ(fromArgument.status, 0) << fromArgument.err;
  EXPECT_EQ(fromArgument.out, expected);

  // Bytes from stdin are taken whole, a final line feed included.
  CommandRun fromStdin = RunCli("evaluate '" + kFixture + "' q1 -", body + "\n");
  EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
  EXPECT_EQ(fromStdin.out, doc_.GetItemResultHtml(body + "\n", "q1"));
}

TEST_F(ItemCommandsTest, ItemErrorsArePageTextButBadUseFails) {
  struct Case {
    const char* name;
    std::string args;
    int status;
    std::string out;
  };
  const Case cases[] = {
      {"missing item", "preview '" + kFixture + "' nope", 0,
       "<input type='hidden' name='itemident' value='nope'>"
       "ERROR - item nope was not found!"},
      {"item without resprocessing", "evaluate '" + kFixture + "' noproc ''",
       0,
       "<input type='hidden' name='itemident' value='noproc'>"
       "ERROR - resprocessing block of item noproc was not found!"},
      {"missing file", "preview '" + kFixtureDir + "/none.xml' q1", 1, ""},
      {"too few arguments", "evaluate '" + kFixture + "' q1", 2, ""},
      {"too many arguments", "preview '" + kFixture + "' q1 x", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
  }
}

}  // namespace
}  // namespace pellmark
