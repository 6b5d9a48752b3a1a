#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/command_run.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/report";

// Runs pellmark-cli with `args` (already quoted); stderr is dropped unless
// `args` redirects it.
CommandRun RunCli(const std::string& args) {
  return RunCommand(std::string("'") + PELLMARK_CLI + "' " + args);
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(CliReport, ListsFindingsPerItemAndGoesOnPastUnusableFiles) {
  std::string cut = kFixtures + "/latin1_cut.qti";
  std::string other = kFixtures + "/not_qti.xml";
  CommandRun run = RunCli("report " + Quoted(other) + " " + Quoted(cut) +
                      " " + Quoted(kFixtures + "/package") + " 2>/dev/null");
  EXPECT_EQ(run.status, 0);
  std::string expectedStart =
      other + " (unusable)\n"
      "  problem: neither a QTI file nor a package manifest: the viewer shows "
      "it as source text\n" +
      cut + " (QTI file)\n"
      "  QTI " + cut + ": 1 item(s)\n"
      "    problem: the markup is cut off, or stray text follows it, at byte 89\n"
      "    item caf\xE9 \"tab\there\"\n"
      "      not evaluable: the item has no resprocessing element\n" +
      kFixtures + "/package (package in a directory)\n"
      "  missing file of resource PAGE: pages/gone%20too.jpg\n"
      "  missing file of resource LOST: lost.xml\n"
      "  item TO_NOWHERE names resource NOWHERE, which the manifest does not "
      "hold\n"
      "  item TO_LOST_CASE names resource quiz, which the manifest does not "
      "hold\n"
      "  QTI quiz.xml: 2 item(s)\n"
      "    item A \"Everything at once\"\n"
      "      response Q 1: lidscm, rendered\n"
      "      response SPOT: xysss, NOT rendered\n";
  EXPECT_EQ(run.out.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(run.out.find("      processing: Action Add failed on NOTE\n"
                         "      displayfeedback FB_GONE has no itemfeedback\n"
                         "      missing picture: gone.gif\n"
                         "    item B\n"),
            std::string::npos);
  std::string totals =
      "Totals: 3 file(s), 2 QTI document(s), 3 item(s), 2 response(s) of "
      "which 1 not rendered, 4 notice(s), 2 processing message(s), 2 item(s) "
      "without resprocessing, 1 unmatched feedback, 1 missing picture(s), 0 "
      "missing linked file(s), 2 missing resource file(s), 0 missing page "
      "reference(s), 2 unresolved item reference(s), 2 problem(s)\n";
  ASSERT_GE(run.out.size(), totals.size());
  EXPECT_EQ(run.out.substr(run.out.size() - totals.size()), totals);
}

TEST(CliReport, JsonIsValidWhateverBytesTheFileHolds) {
  std::string cut = kFixtures + "/latin1_cut.qti";
  CommandRun run = RunCli("report --json " + Quoted(cut) + " 2>/dev/null");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\"files\":[{\"path\":\"" + cut +
                "\",\"kind\":\"QTI file\",\"problems\":[],"
                "\"missingResourceFiles\":[],\"missingPageReferences\":[],"
                "\"unresolvedItems\":[],"
                "\"documents\":[{\"path\":\"" +
                cut +
                "\",\"problems\":[\"the markup is cut off, or stray text "
                "follows it, at byte 89\"],\"items\":[{\"ident\":\"caf\\u00e9\","
                "\"title\":\"tab\\there\",\"responses\":[],\"notices\":[],"
                "\"evaluable\":false,\"processingMessages\":[],"
                "\"unmatchedFeedback\":[],\"missingPictures\":[],"
                "\"missingLinks\":[]}]}]}],"
                "\"totals\":{\"files\":1,\"documents\":1,\"items\":1,"
                "\"responses\":0,\"notRendered\":0,\"notices\":0,"
                "\"processingMessages\":0,\"unevaluable\":1,"
                "\"unmatchedFeedback\":0,\"missingPictures\":0,"
                "\"missingLinks\":0,\"missingResourceFiles\":0,"
                "\"missingPageReferences\":0,\"unresolvedItems\":0,"
                "\"problems\":1}}\n");
}

// A package given as a folder or as its manifest names a quiz beside the
// folder and one behind a link leading out: neither is read.
TEST(CliReport, PackageFolderQuizzesOutsideItAreMissingNotListed) {
  testing_files::ScratchFolder scratch;
  const std::string quiz =
      "<questestinterop><item ident='OUTSIDE' title='Outside quiz'/></questestinterop>";
  scratch.Write("outside.xml", quiz);
  scratch.Write("away/quiz.xml", quiz);
  const std::string package = scratch.Folder("pkg");
  std::filesystem::create_directory_symlink("../away", package + "/linked");
  scratch.Write("pkg/imsmanifest.xml",
                "<manifest identifier='M'><organizations/><resources>"
                "<resource identifier='UP' type='imsqti_xmlv1p2' href='../outside.xml'/>"
                "<resource identifier='LINK' type='imsqti_xmlv1p2' href='linked/quiz.xml'/>"
                "</resources></manifest>");
  for (const std::string& given : {package, package + "/imsmanifest.xml"}) {
    SCOPED_TRACE(given);
    CommandRun run = RunCli("report " + Quoted(given) + " 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(given + " (package in a directory)\n"
                            "  missing file of resource UP: ../outside.xml\n"
                            "  missing file of resource LINK: linked/quiz.xml\n",
                            0),
              0u)
        << run.out;
    EXPECT_EQ(run.out.find("OUTSIDE"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Totals: 1 file(s), 0 QTI document(s), 0 item(s)"),
              std::string::npos)
        << run.out;
  }
}

TEST(CliReport, WrongArgumentsPrintTheUsageAndFail) {
  for (const char* args : {"report", "report --json", "report --xml a.xml"}) {
    SCOPED_TRACE(args);
    CommandRun run = RunCli(std::string(args) + " 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("usage: pellmark-cli report"), std::string::npos);
  }
}

}  // namespace
}  // namespace pellmark
