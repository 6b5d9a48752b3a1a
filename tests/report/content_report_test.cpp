#include "report/content_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"
#include "support/zip_writer.h"

namespace pellmark {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/report";

// A private folder whose "tmp" stands in as $TMPDIR while the test runs.
class ContentReportTest : public testing::Test {
 protected:
  // The fixture package as an archive named `name`.
  std::string ZipOfPackage(const std::string& name) {
    std::string path = (scratch_ / name).string();
    EXPECT_TRUE(testing_files::WriteZipOfFolder(path, kFixtures + "/package"));
    return path;
  }

  testing_files::ScratchFolder folder_;
  fs::path scratch_ = folder_.path();
  fs::path tmp_ = folder_.Folder("tmp");
  testing_files::ScopedTmpdir tmpdir_{tmp_.string()};
};

ContentReport ExpectedPackage(const std::string& path, const std::string& kind) {
  ItemCheck a;
  a.ident = "A";
  a.title = "Everything at once";
  a.responses = {{"Q 1", "lidscm", true}, {"SPOT", "xysss", true}};
  // In page order: the text-type warning goes ahead of its material.
  a.notices = {"Warning - unrecognised text MIME type TEXT/X-FANCY",
               "Applet not run: a.class"};
  a.evaluable = true;
  a.processingMessages = {"Action Divide failed on NOTE"};
  // Nothing was sent, so neither was a response time.
  a.processingNotes = {
      "The response time is unknown (the page did not send it), so durlt counts as not met."};
  a.unmatchedFeedback = {"FB_GONE"};
  a.missingPictures = {"gone.gif"};
  ItemCheck b;
  b.ident = "B";
  ContentReport report;
  report.path = path;
  report.kind = kind;
  report.documents = {{"quiz.xml", {}, {a, b}}};
  // "my%20photo.jpg" is there under its decoded name; a remote address
  // and an href with a query and a fragment are not files to look for.
  report.missingResourceFiles = {{"PAGE", "pages/gone%20too.jpg"},
                                 {"LOST", "lost.xml"}};
  // Nested items count; identifiers compare with their letter case.
  report.unresolvedItems = {{"TO_NOWHERE", "NOWHERE"},
                            {"TO_LOST_CASE", "quiz"}};
  return report;
}

TEST_F(ContentReportTest, PackageInADirectoryIsCheckedThroughItsManifest) {
  std::string folder = kFixtures + "/package";
  EXPECT_EQ(CheckContent(folder),
            ExpectedPackage(folder, "package in a directory"));
  std::string manifest = folder + "/imsmanifest.xml";
  EXPECT_EQ(CheckContent(manifest),
            ExpectedPackage(manifest, "package in a directory"));
}

TEST_F(ContentReportTest, ZipAndCartridgeGiveTheSameFindingsAndLeaveNothing) {
  for (const char* name : {"package.zip", "course.imscc"}) {
    SCOPED_TRACE(name);
    std::string path = ZipOfPackage(name);
    EXPECT_EQ(CheckContent(path), ExpectedPackage(path, "package in a ZIP file"));
    EXPECT_TRUE(fs::is_empty(tmp_));
  }
}

TEST_F(ContentReportTest, UnusableFilesAreReportedNotFatal) {
  struct Case {
    std::string name;
    std::string path;
    std::string kind;
    std::string problemStart;
  };
  std::string broken = (scratch_ / "broken.zip").string();
  FILE* f = fopen(broken.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs("not an archive", f);
  fclose(f);
  const Case cases[] = {
      {"neither QTI nor manifest", kFixtures + "/not_qti.xml", "unusable",
       "neither a QTI file nor a package manifest"},
      {"missing file", kFixtures + "/missing.xml", "unusable",
       "Cannot open the file "},
      {"missing QTI text", kFixtures + "/missing.qti", "unusable",
       "Cannot open the file "},
      {"broken archive", broken, "unusable", "Cannot read the ZIP archive"},
      {"other extension", kFixtures + "/package/pic.gif", "unusable",
       "Pellmark can not display this file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentReport report = CheckContent(c.path);
    EXPECT_EQ(report.kind, c.kind);
    ASSERT_FALSE(report.problems.empty());
    EXPECT_EQ(report.problems[0].rfind(c.problemStart, 0), 0u)
        << report.problems[0];
    EXPECT_TRUE(report.documents.empty());
  }
  EXPECT_TRUE(fs::is_empty(tmp_));
}

TEST_F(ContentReportTest, CutOffQtiTextIsReportedAndItsItemsStillChecked) {
  ContentReport report = CheckContent(kFixtures + "/latin1_cut.qti");
  EXPECT_EQ(report.kind, "QTI file");
  ASSERT_EQ(report.documents.size(), 1u);
  EXPECT_EQ(report.documents[0].problems,
            std::vector<std::string>{
                "the markup is cut off, or stray text follows it, at byte 89"});
  ASSERT_EQ(report.documents[0].items.size(), 1u);
  EXPECT_EQ(report.documents[0].items[0].ident, "caf\xE9");
}

// Pictures and links inside HTML texts, of items and of the package's own
// pages, with Canvas's placeholders resolved inside the package.
TEST_F(ContentReportTest, CartridgeTextsAndPagesAreCheckedForMissingFiles) {
  const std::string cartridge = std::string(PELLMARK_FIXTURES) + "/cartridge";
  ContentReport report = CheckContent(cartridge);
  EXPECT_EQ(report.kind, "package in a directory");
  EXPECT_TRUE(report.missingResourceFiles.empty());
  std::vector<std::string> paths;
  for (const QtiCheck& qti : report.documents) paths.push_back(qti.path);
  // The bank's resource holds QTI text, which makes it a QTI resource
  // checked in the manifest's order; the quiz's full copy comes after.
  EXPECT_EQ(paths, (std::vector<std::string>{"q1/assessment_qti.xml",
                                             "non_cc_assessments/bank1.xml.qti",
                                             "non_cc_assessments/q1.xml.qti"}));
  ASSERT_EQ(report.documents.size(), 3u);
  const std::vector<ItemCheck>& full = report.documents[2].items;
  ASSERT_EQ(full.size(), 2u);
  EXPECT_TRUE(full[0].missingPictures.empty());
  EXPECT_TRUE(full[0].missingLinks.empty());
  EXPECT_EQ(full[1].missingPictures,
            std::vector<std::string>{"%24IMS-CC-FILEBASE%24/images/gone.png"});
  EXPECT_EQ(full[1].missingLinks,
            std::vector<std::string>{"$WIKI_REFERENCE$/pages/nowhere"});
  EXPECT_EQ(report.missingPageReferences,
            (std::vector<MissingPageReference>{
                {"topics/topic.xml", "../$IMS-CC-FILEBASE$/images/missing.png"},
                {"wiki_content/front.html", "$WIKI_REFERENCE$/pages/absent"}}));
  const std::string text = ReportText({report});
  EXPECT_NE(text.find("missing linked file: $WIKI_REFERENCE$/pages/nowhere"),
            std::string::npos) << text;
  EXPECT_NE(text.find("page wiki_content/front.html refers to a missing file: "
                      "$WIKI_REFERENCE$/pages/absent"),
            std::string::npos) << text;
}

// A QTI text of one item, with what its item shows between presentation's
// tags.
std::string QtiOfItem(const std::string& ident, const std::string& shown = "") {
  return "<questestinterop><item ident='" + ident + "' title='" + ident +
         " title'><presentation>" + shown + "</presentation></item></questestinterop>";
}

// The report reads a package folder's files as the viewer opens them: what
// the manifest names through ".." or through a link out of the folder is
// missing, while a link that stays inside still counts.
TEST_F(ContentReportTest, NothingOutsideAPackageFolderIsReadOrCounted) {
  folder_.Write("outside.xml", QtiOfItem("OUTSIDE"));
  folder_.Write("outside.gif", "GIF89a");
  folder_.Write("away/secret.xml", QtiOfItem("LINKED"));
  folder_.Write("away/page.html", "<img src='nowhere.png'>");
  folder_.Write("banks/bank1.xml.qti", QtiOfItem("BANKED"));
  folder_.Write("pkg/in.xml",
                QtiOfItem("INSIDE", "<material><matimage uri='../outside.gif'/>"
                                    "<matimage uri='pages/here.gif'/></material>"));
  folder_.Write("pkg/pages/here.gif", "GIF89a");
  folder_.Write("pkg/pages/p.html", "<img src='pages/here.gif'>");
  const fs::path package = scratch_ / "pkg";
  fs::create_directory_symlink("../away", package / "linked");
  fs::create_directory_symlink("../banks", package / "non_cc_assessments");
  fs::create_symlink("pages/p.html", package / "alias.html");
  folder_.Write("pkg/imsmanifest.xml",
                "<manifest identifier='M'><organizations/><resources>"
                "<resource identifier='UP' type='imsqti_xmlv1p2' href='../outside.xml'/>"
                "<resource identifier='LINK' type='imsqti_xmlv1p2' href='linked/secret.xml'/>"
                "<resource identifier='PAGE' type='webcontent' href='linked/page.html'>"
                "<file href='linked/page.html'/></resource>"
                "<resource identifier='IN' type='imsqti_xmlv1p2' href='in.xml'/>"
                "<resource identifier='ALIAS' type='webcontent' href='alias.html'>"
                "<file href='alias.html'/></resource>"
                "</resources></manifest>");

  const ContentReport report = CheckContent(package.string());
  EXPECT_EQ(report.kind, "package in a directory");
  EXPECT_EQ(report.missingResourceFiles,
            (std::vector<MissingResourceFile>{{"UP", "../outside.xml"},
                                              {"LINK", "linked/secret.xml"},
                                              {"PAGE", "linked/page.html"}}));
  // Only the package's own quiz is listed: no outside quiz, nor the bank
  // that the linked folder holds.
  ASSERT_EQ(report.documents.size(), 1u);
  EXPECT_EQ(report.documents[0].path, "in.xml");
  ASSERT_EQ(report.documents[0].items.size(), 1u);
  EXPECT_EQ(report.documents[0].items[0].ident, "INSIDE");
  EXPECT_EQ(report.documents[0].items[0].missingPictures,
            std::vector<std::string>{"../outside.gif"});
  // The outside page was not read, so its picture is not reported; the
  // page behind the inside link was, and its picture is there.
  EXPECT_TRUE(report.missingPageReferences.empty());
  const std::string text = ReportText({report});
  for (const char* outside : {"OUTSIDE", "LINKED", "BANKED", "nowhere.png"})
    EXPECT_EQ(text.find(outside), std::string::npos) << outside << "\n" << text;
}

TEST_F(ContentReportTest, TotalsAddUpEveryFinding) {
  std::vector<ContentReport> reports = {
      CheckContent(kFixtures + "/package"),
      CheckContent(kFixtures + "/latin1_cut.qti"),
      CheckContent(kFixtures + "/not_qti.xml")};
  ReportTotals expected;
  expected.files = 3;
  expected.documents = 2;
  expected.items = 3;
  expected.responses = 2;
  expected.notRendered = 0;
  expected.notices = 2;
  expected.processingMessages = 1;
  expected.unevaluable = 2;
  expected.unmatchedFeedback = 1;
  expected.missingPictures = 1;
  expected.missingResourceFiles = 2;
  expected.unresolvedItems = 2;
  expected.problems = 2;
  EXPECT_EQ(TotalsOf(reports), expected);
}

}  // namespace
}  // namespace pellmark
