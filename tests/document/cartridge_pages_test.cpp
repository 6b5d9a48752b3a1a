/*
 * Tests how an opened Common Cartridge fixture shows its resources. A quiz resource lists the
 * questions of its fuller LMS copy under a take-test link, while the cartridge's own QTI file for
 * it can still be listed. Question banks are found from the manifest and shown by index.
 * Discussion, web link, LTI and assignment resources become small HTML pages built from their XML
 * fields, and web content keeps its file URL. The same cartridge also opens from a ZIP with an
 * upper-case .IMSCC extension.
 */
#include <gtest/gtest.h>

#include <string>

#include "pages/cartridge_resource_page.h"
#include "document/pellmark_doc.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/zip_writer.h"

namespace pellmark {
namespace {

using testing_files::ReadFile;
using testing_files::ScopedTmpdir;
using testing_files::ScratchFolder;
using testing_files::WriteZip;

const std::string kCartridge = std::string(PELLMARK_FIXTURES) + "/cartridge";

class CartridgePagesTest : public ::testing::Test {
 protected:
  // ASSERT_* inside a helper ends only the helper, so a test that calls Open goes on after a
  // failed open; both checks must hold before any resource lookup means anything.
  void Open(const std::string& path) {
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_TRUE(doc.IsPackage());
  }
  // Scans the resources in package order and returns the index of the first with this identifier;
  // a miss records a non-fatal failure and returns -1, which the caller then passes on.
  int ResourceIndex(const std::string& identifier) const {
    const ContentPackage& package = doc.GetPackage();
    for (int i = 0; i < package.ResourceCount(); ++i)
      if (package.ResourceAt(i)->Identifier() == identifier) return i;
    ADD_FAILURE() << "no resource " << identifier;
    return -1;
  }

  // Members are built in declaration order: scratch must exist before tmpdir takes a folder inside
  // it, and host before doc, which holds it; destruction runs the other way, so doc goes before
  // host.
  ScratchFolder scratch;
  ScopedTmpdir tmpdir{scratch.Folder("tmp")};
  RecordingHost host;
  CPellmarkDoc doc{host};
};

TEST_F(CartridgePagesTest, QuizShowsItsFullCopyAndItsFileTheCommonCopy) {
  Open(kCartridge + "/imsmanifest.xml");
  doc.ShowResourceAt(nullptr, ResourceIndex("q1"));
  EXPECT_EQ(doc.GetPageMode(), ItemListRequested);
  // A quiz is a test; Canvas's untitled root_section, all the quiz holds,
  // heads nothing.
  EXPECT_EQ(doc.GetItemListHtml(),
            "<p class='take-test'><b><a href='#~take-test'>Take the test</a></b></p>\n"
            "<div style='margin-left:2em'><a href='#full1'>Question - First of the full "
            "copy</a><br>\n</div><div style='margin-left:2em'><a href='#full2'>Question - "
            "Matching only Canvas knows front x</a><br>\n</div>");
  // The base URL points into non_cc_assessments, so the listed items came from the full copy and
  // not from q1/assessment_qti.xml.
  EXPECT_EQ(doc.GetItemBaseUrl(), "file://" + kCartridge + "/non_cc_assessments");

  // Opening the cartridge's own QTI file for the quiz lists its single item cc1, so both copies
  // stay reachable.
  doc.ShowQtiFile(nullptr, "q1/assessment_qti.xml");
  EXPECT_NE(doc.GetItemListHtml().find("<a href='#cc1'>Question</a><br>\n"), std::string::npos);
  // The Common Cartridge copy's text is escaped HTML: it shows as HTML.
  EXPECT_NE(doc.GetItemPreviewHtml("cc1").find("<p>Common copy</p>"), std::string::npos);
}

TEST_F(CartridgePagesTest, QuestionBanksAreFoundAndShown) {
  Open(kCartridge + "/imsmanifest.xml");
  // The bank's title comes back with its raw ampersand, paired with its path inside the package.
  EXPECT_EQ(doc.GetQuestionBanks(),
            (std::vector<UnlistedQtiFile>{
                {"Bank & more", "non_cc_assessments/bank1.xml.qti"}}));
  doc.ShowQuestionBank(nullptr, 0);
  EXPECT_EQ(doc.GetPageMode(), ItemListRequested);
  // One "Question" alone in its list needs no words to tell it apart.
  EXPECT_EQ(doc.GetItemListHtml(), "<a href='#b1'>Question</a><br>\n");
  // Index 1 is past the single bank, so the page mode set just before must stay NoPage.
  doc.SetPageMode(NoPage);
  doc.ShowQuestionBank(nullptr, 1);
  EXPECT_EQ(doc.GetPageMode(), NoPage);
}

TEST_F(CartridgePagesTest, CartridgeOpensFromAnImsccFile) {
  const std::string path = scratch.path() + "/course.IMSCC";
  // The ZIP carries only the manifest and the three QTI files the quiz and bank read, and its
  // upper-case extension still opens as a package.
  ASSERT_TRUE(WriteZip(
      path, {{"imsmanifest.xml", ReadFile(kCartridge + "/imsmanifest.xml")},
             {"q1/assessment_qti.xml", ReadFile(kCartridge + "/q1/assessment_qti.xml")},
             {"non_cc_assessments/q1.xml.qti",
              ReadFile(kCartridge + "/non_cc_assessments/q1.xml.qti")},
             {"non_cc_assessments/bank1.xml.qti",
              ReadFile(kCartridge + "/non_cc_assessments/bank1.xml.qti")}}));
  Open(path);
  EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);
  ASSERT_EQ(doc.GetQuestionBanks().size(), 1u);
  doc.ShowResourceAt(nullptr, ResourceIndex("q1"));
  EXPECT_NE(doc.GetItemListHtml().find("#full2"), std::string::npos);
}

TEST_F(CartridgePagesTest, CartridgeResourcesShowAsPagesOfTheirFields) {
  Open(kCartridge + "/imsmanifest.xml");
  struct Case {
    const char* resource;
    const char* page;
  };
  // Each expected page shows what is escaped and what is kept: titles and URLs are HTML-escaped,
  // while body HTML and the dollar-sign placeholders pass through unchanged.
  const Case cases[] = {
      {"topic",
       "<h2>Say &amp; hear</h2>\n<p>Discuss <img "
       "src=\"../$IMS-CC-FILEBASE$/images/missing.png\"></p>\n"
       "<h3>Attachments</h3>\n<ul>\n<li><a href='../web_resources/images/dot.png'>"
       "../web_resources/images/dot.png</a></li>\n</ul>\n"},
      {"link",
       "<h2>Search</h2>\n<p><a href='https://example.org/?q=a&amp;b=c'>"
       "https://example.org/?q=a&amp;b=c</a></p>\n"},
      {"lti",
       "<h2>Video tool</h2>\n<p>Launch address: https://tool.example/launch</p>\n"
       "<p>Finds &lt;videos&gt;</p>\n"},
      {"task",
       "<h2>Essay</h2>\n<p>Write <a href=\"$WIKI_REFERENCE$/pages/front\">this</a>.</p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    doc.ShowResourceAt(nullptr, ResourceIndex(c.resource));
    EXPECT_EQ(doc.GetPageMode(), BodyHtml);
    EXPECT_EQ(doc.GetPageHtml(), c.page);
  }
  // Other resources keep their road: web content opens its file.
  doc.ShowResourceAt(nullptr, ResourceIndex("wiki"));
  EXPECT_EQ(doc.GetPageMode(), Url);
  EXPECT_EQ(doc.GetPageUrl(), "file://" + kCartridge + "/wiki_content/front.html");
}

TEST(CartridgeResourcePageTest, OnlyTheFourTypesHavePages) {
  EXPECT_TRUE(HasCartridgeResourcePage("imsdt_xmlv1p1"));
  EXPECT_TRUE(HasCartridgeResourcePage("assignment_xmlv1p0"));
  EXPECT_FALSE(HasCartridgeResourcePage("webcontent"));
  EXPECT_FALSE(HasCartridgeResourcePage("imsqti_xmlv1p2/imscc_xmlv1p1/assessment"));
  EXPECT_EQ(CartridgeResourcePage("webcontent", "<topic><title>x</title></topic>"), "");
  // Missing fields leave their places empty; nothing fails.
  EXPECT_EQ(CartridgeResourcePage("imswl_xmlv1p1", "<webLink/>"),
            "<h2></h2>\n<p><a href=''></a></p>\n");
}

}  // namespace
}  // namespace pellmark
