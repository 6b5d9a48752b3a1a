#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/answer_key_pages.h"
#include "document/page_builders.h"
#include "document/pellmark_doc.h"
#include "support/command_run.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/pages";
const std::string kItems = kFixtures + "/items.xml";
const std::string kResources = std::string(PELLMARK_FIXTURES) + "/../../res";

// Runs pellmark-cli with `args`, `input` on its stdin.
CommandRun RunCli(const std::vector<std::string>& args, const std::string& input = "") {
  std::string command = ShellQuote(PELLMARK_CLI);
  for (const std::string& arg : args) command += " " + ShellQuote(arg);
  return RunCommand(command, input);
}

// Pages built here name this test's executable; pellmark-cli's name its own.
std::string AsCliPage(std::string page) {
  const std::string mine = CPellmarkDoc::GetModulePath();
  const std::string cli = std::filesystem::canonical(PELLMARK_CLI).string();
  for (size_t at = page.find(mine); at != std::string::npos;
       at = page.find(mine, at + cli.size()))
    page.replace(at, mine.size(), cli);
  return page;
}

class PagesCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc.OnOpenDocument(kItems)); }
  std::string ResultPage(const std::string& body, const std::string& ident) {
    return AsCliPage(BuildItemResultPage(doc, body + std::string(1, '\0'), ident));
  }
  RecordingHost host;
  CPellmarkDoc doc{host};
};

TEST_F(PagesCommandsTest, PrintExactlyWhatTheViewerBuilds) {
  const std::string answer =
      "itemident=q1&itm0_respidents=itm0_CITY+&itm0_CITY_rcode=lidscm"
      "&itm0_CITY_rinputs=itm0_CITY&itm0_CITY=PARIS";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"items: address and raw title per listed item", {"items", kItems}, "",
       "q1\tCapital of France\nuntitled\t\n~item3\tSecond q1\nnoproc\t\npic\tPicture\n"},
      {"list-html", {"list-html", kItems}, "", doc.GetItemListHtml()},
      {"page list", {"page", "list", kItems}, "", AsCliPage(BuildItemListPage(doc))},
      {"page preview", {"page", "preview", kItems, "q1"}, "",
       AsCliPage(BuildItemPreviewPage(doc, "q1"))},
      {"page result with the body as an argument",
       {"page", "result", kItems, "q1", answer}, "", ResultPage(answer, "q1")},
      {"page result with the body on stdin", {"page", "result", kItems, "q1", "-"},
       answer, ResultPage(answer, "q1")},
      {"page result of an item without processing",
       {"page", "result", kItems, "noproc", "-"}, "", ResultPage("", "noproc")},
      {"key of the whole file", {"key", kItems}, "", AsCliPage(BuildAnswerKeyPage(doc))},
      {"key of one item", {"key", kItems, "q1"}, "", AsCliPage(BuildItemAnswerKeyPage(doc, "q1"))},
      {"source: one tag per line", {"source", kFixtures + "/source.xml"}, "",
       "<pre>\r\n&lt;a&gt;\r\nx\r\n&lt;/a&gt;\r\n</pre>"},
      {"summary of a package in a directory",
       {"summary", kFixtures + "/package/imsmanifest.xml"}, "",
       AsCliPage("<html><head><link rel='stylesheet' href='res://" +
                 CPellmarkDoc::GetModulePath() +
                 "/STYLE.CSS'></head><body>\n<table width='95%' align='center' "
                 "border='1'><tr><td><h2 align='center'>imsmanifest.xml</h2>"
                 "<p>IMS Content Package in a directory structure.</p>"
                 "<p>Contains 2 organization(s) and 5 resources.</p>"
                 "</td></tr></table></body></html>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
  }
  EXPECT_NE(RunCli({"key", kItems, "q1"}).out.find("choose <b>PARIS</b>"), std::string::npos);
  // The answer made it through stdin and the dropped terminator whole.
  EXPECT_NE(ResultPage(answer, "q1").find("SCORE = 1<br>"), std::string::npos);
}

TEST_F(PagesCommandsTest, StandalonePagesCarryTheirStyleSheetAndLogo) {
  const std::string cli = std::filesystem::canonical(PELLMARK_CLI).string();
  std::ifstream css(kResources + "/STYLE.CSS", std::ios::binary);
  std::stringstream styleSheet;
  styleSheet << css.rdbuf();
  ASSERT_FALSE(styleSheet.str().empty());
  const std::string link = "<link rel='stylesheet' href='res://" + cli + "/STYLE.CSS'>";
  const std::string style = "<style>\n" + styleSheet.str() + "</style>";
  const std::string logo = "res://" + cli + "/lorvane_c_logo.gif";
  const std::string dataUri =
      "data:image/gif;base64," +
      RunCommand("base64 -w0 " + ShellQuote(kResources + "/LORVANE_C_LOGO.GIF")).out;
  ASSERT_GT(dataUri.size(), 30u);

  auto standalone = [&](std::string page) {
    page.replace(page.find(link), link.size(), style);
    size_t at = page.find(logo);
    if (at != std::string::npos) page.replace(at, logo.size(), dataUri);
    return page;
  };
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string page;
  };
  const Case cases[] = {
      {"list", {"page", "--standalone", "list", kItems}, AsCliPage(BuildItemListPage(doc))},
      {"preview", {"page", "--standalone", "preview", kItems, "pic"},
       AsCliPage(BuildItemPreviewPage(doc, "pic"))},
      {"result", {"page", "--standalone", "result", kItems, "untitled", ""},
       ResultPage("", "untitled")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, standalone(c.page));
    EXPECT_EQ(run.out.find("res://"), std::string::npos);
  }
}

TEST(PagesCommandsErrorsTest, WrongArgumentsAndFilesAreRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"items without a file", {"items"}, 2, "usage: pellmark-cli items"},
      {"page without a kind", {"page", kItems}, 2, "usage: pellmark-cli page"},
      {"page preview without an ident", {"page", "preview", kItems}, 2, "usage:"},
      {"page result without a body", {"page", "result", kItems, "q1"}, 2, "usage:"},
      {"the option only comes first", {"page", "list", kItems, "--standalone"}, 2, "usage:"},
      {"a missing file", {"list-html", kFixtures + "/absent.xml"}, 1, "absent.xml"},
      {"a package is not a QTI file",
       {"items", kFixtures + "/package/imsmanifest.xml"}, 1, "is not a QTI file"},
      {"a QTI file is not a package", {"summary", kItems}, 1, "is not a content package"},
      {"source of a missing file", {"source", kFixtures + "/absent.xml"}, 1, "absent.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

TEST_F(PagesCommandsTest, TestPagesAreWhatTheViewerBuildsForTheSameSeed) {
  const std::string test = std::string(PELLMARK_FIXTURES) + "/test/small_test.xml";
  CPellmarkDoc testDoc{host};
  ASSERT_TRUE(testDoc.OnOpenDocument(test));
  const std::string body = "testseed=42&itm1_respidents=itm1_R+&itm1_R_rcode=lidscm"
                           "&itm1_R_rinputs=itm1_R&itm1_R=B";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string expected;
  };
  const Case cases[] = {
      {"the form of seed 42", {"test", test, "--seed", "42"}, "", 0,
       AsCliPage(BuildTestPage(testDoc, 42))},
      {"its result", {"evaluate-test", test, "-"}, body, 0,
       AsCliPage(BuildTestResultPage(testDoc, body + std::string(1, '\0')))},
      {"a seed that is no number", {"test", test, "--seed", "x1"}, "", 2, ""},
      {"a seed beyond nine digits", {"test", test, "--seed", "1234567890"}, "", 2, ""},
  };
  for (const Case& c : cases) {
    const CommandRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.status, c.status) << c.name << run.err;
    EXPECT_EQ(run.out, c.expected) << c.name;
  }
  // A new draw without --seed names the seed it drew.
  const CommandRun fresh = RunCli({"test", test});
  EXPECT_EQ(fresh.status, 0);
  EXPECT_NE(fresh.out.find("Drawn with seed "), std::string::npos);
}

TEST(TakeTestFragmentTest, ANewDrawOrTheSeedItNames) {
  struct Case {
    std::string_view fragment;
    bool taken;
    std::optional<uint32_t> seed;
  };
  const Case cases[] = {
      {"~take-test", true, std::nullopt},   {"~take-test-42", true, 42u},
      {"~take-test-", false, std::nullopt}, {"~take-test-4x", false, std::nullopt},
      {"~take-tests", false, std::nullopt}, {"q1", false, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<uint32_t> seed = 7u;
    EXPECT_EQ(IsTakeTestFragment(c.fragment, &seed), c.taken) << c.fragment;
    if (c.taken) {
      EXPECT_EQ(seed, c.seed) << c.fragment;
    }
  }
}

}  // namespace
}  // namespace pellmark
