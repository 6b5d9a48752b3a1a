/*
 * Checks how an opened package builds its summary page, turns a chosen resource into a URL, body
 * or item-list page, and tells its views. Each test opens a package from the fixture folder or
 * from a ZIP made of it, with two counting views registered. Open zeroes both counters after
 * opening, so each check counts only the call under test. The view passed as the caller gets no
 * update, while the other one gets exactly one; an item list instead reaches both. The last test
 * covers which paths LoadQtiFile will read inside the package.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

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
using testing_files::ZipEntry;

const std::string kPackage = std::string(PELLMARK_FIXTURES) + "/pages/package";

// The exact list for the QUIZ resource, expected both from the folder and from the ZIP copy, so
// the two routes must render the same HTML.
const char* kPackageItems =
    "<a href='#pq1'>Package question</a><br>\n<a href='#pq2'>pq2 - Second</a><br>\n";

std::string Summary(const std::string& title, const std::string& kindText) {
  // Rebuilds the whole expected summary page: the stylesheet link uses the module path, and
  // kindText goes right after the heading, so an empty kindText leaves only the file name.
  return "<html><head><link rel='stylesheet' href='res://" +
         CPellmarkDoc::GetModulePath() +
         "/STYLE.CSS'></head><body>\n<table width='95%' align='center' "
         "border='1'><tr><td><h2 align='center'>" +
         title + "</h2>" + kindText + "</td></tr></table></body></html>";
}

// A view that remembers how often it was told of a change.
struct CountingView : DocumentView {
  // The sender argument is ignored: only the number of calls is counted.
  void OnUpdate(DocumentView*) override { ++updates; }
  int updates = 0;
};

class PackagePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.AddView(&tree);
    doc.AddView(&html);
  }
  // ASSERTs here end only this helper; the test body carries on after a failure.
  void Open(const std::string& path) {
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_TRUE(doc.IsPackage());
    // The updates sent while opening are dropped so the checks count only the call under test.
    tree.updates = html.updates = 0;
  }
  // The package fixture as a ZIP, with its folders as entries of their own.
  std::string ZippedPackage() {
    // Folder entries are written as entries of their own, which makes five ZIP entries from three
    // files.
    std::string path = scratch.path() + "/course.zip";
    EXPECT_TRUE(WriteZip(
        path, {{"imsmanifest.xml", ReadFile(kPackage + "/imsmanifest.xml")},
               {"pages/", "", ZipEntry::Folder},
               {"pages/intro.html", ReadFile(kPackage + "/pages/intro.html")},
               {"quiz/", "", ZipEntry::Folder},
               {"quiz/items.xml", ReadFile(kPackage + "/quiz/items.xml")}}));
    return path;
  }

  ScratchFolder scratch;
  // scratch is declared first, so it already exists when its tmp folder is handed to the
  // ScopedTmpdir.
  ScopedTmpdir tmpdir{scratch.Folder("tmp")};
  RecordingHost host;
  CPellmarkDoc doc{host};
  CountingView tree, html;
};

TEST_F(PackagePagesTest, SummaryOfAPackageInADirectory) {
  Open(kPackage + "/imsmanifest.xml");
  EXPECT_EQ(doc.GetSummaryHtml(),
            Summary("imsmanifest.xml",
                    "<p>IMS Content Package in a directory structure.</p>"
                    "<p>Contains 2 organization(s) and 5 resources.</p>"));
}

TEST_F(PackagePagesTest, SummaryOfAPackageInAZipCountsFolderEntries) {
  Open(ZippedPackage());
  EXPECT_EQ(doc.GetSummaryHtml(),
            Summary("course.zip",
                    "<p>IMS Content Package in a ZIP file.</p>"
                    "<p>Contains 2 organization(s), 5 resources and 5 files.</p>"));
}

TEST_F(PackagePagesTest, SummaryOfAQtiFileNamesOnlyTheFile) {
  ASSERT_TRUE(doc.OnOpenDocument(kPackage + "/quiz/items.xml"));
  EXPECT_EQ(doc.GetSummaryHtml(), Summary("items.xml", ""));
}

TEST_F(PackagePagesTest, BodyHtmlIsStoredAndShownByTheOtherViews) {
  Open(kPackage + "/imsmanifest.xml");
  doc.ShowBodyHtml(&tree, "<p>x</p>");
  EXPECT_EQ(doc.GetPageHtml(), "<p>x</p>");
  EXPECT_EQ(doc.GetPageMode(), BodyHtml);
  EXPECT_EQ(tree.updates, 0);
  EXPECT_EQ(html.updates, 1);
}

TEST_F(PackagePagesTest, ResourcesOpenTheirFileInThePackageFolder) {
  Open(kPackage + "/imsmanifest.xml");
  const std::string base = "file://" + kPackage + "/";
  struct Case {
    const char* name;
    int index;              // used when identifier is null
    const char* identifier;
    std::string url;
  };
  // Index 0 is the web page resource; EMPTY has no href or files and so resolves to the package
  // folder itself.
  const Case cases[] = {
      {"web content keeps the query and fragment of its href", 0, nullptr,
       base + "pages/intro.html?x=1#top"},
      {"a resource without href or files opens the folder", -1, "EMPTY", base},
      {"other kinds up to accessibility open the same way", -1, "LD",
       base + "pages/intro.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting to NoPage makes each case set the Url mode itself instead of inheriting it from
    // the case before.
    doc.SetPageMode(NoPage);
    tree.updates = html.updates = 0;
    if (c.identifier) doc.ShowResourceById(&tree, c.identifier);
    else doc.ShowResourceAt(&tree, c.index);
    EXPECT_EQ(doc.GetPageMode(), Url);
    EXPECT_EQ(doc.GetPageUrl(), c.url);
    EXPECT_EQ(doc.GetDocumentKind(), PackageInDirectory);
    EXPECT_EQ(tree.updates, 0);
    EXPECT_EQ(html.updates, 1);
  }
}

TEST_F(PackagePagesTest, MissingResourcesChangeNothingButUpdateTheViews) {
  Open(kPackage + "/imsmanifest.xml");
  // Sets a known URL first, so the cases can show that a bad index leaves it in place.
  doc.ShowResourceAt(nullptr, 0);
  const std::string url = doc.GetPageUrl();
  struct Case {
    const char* name;
    int index;
    const char* identifier;
  };
  // The package has five resources, so 5 is the first index past the end.
  const Case cases[] = {
      {"index -1", -1, nullptr},
      {"index one past the end", 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.updates = html.updates = 0;
    if (c.identifier) doc.ShowResourceById(&tree, c.identifier);
    else doc.ShowResourceAt(&tree, c.index);
    EXPECT_EQ(doc.GetPageMode(), Url);
    EXPECT_EQ(doc.GetPageUrl(), url);
    EXPECT_EQ(tree.updates, 0);
    EXPECT_EQ(html.updates, 1);
  }
  EXPECT_TRUE(host.messages.empty());
}

// An item pointing to no resource shows why in place of the page before it.
TEST_F(PackagePagesTest, AnIdentifierOfNoResourceShowsAFailurePage) {
  Open(kPackage + "/imsmanifest.xml");
  struct Case {
    const char* identifier;
    std::string page;
  };
  const Case cases[] = {
      {"web", "<h2>Pellmark</h2><p>The package has no resource web.</p>"},
      {"<b>", "<h2>Pellmark</h2><p>The package has no resource &lt;b&gt;.</p>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    // Each case starts from the web page resource, so the failure page must replace a Url page.
    doc.ShowResourceAt(nullptr, 0);
    host.messages.clear();
    tree.updates = html.updates = 0;
    doc.ShowResourceById(&tree, c.identifier);
    EXPECT_EQ(doc.GetPageMode(), BodyHtml);
    EXPECT_EQ(doc.GetPageHtml(), c.page);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(tree.updates, 0);
    EXPECT_EQ(html.updates, 1);
  }
}

TEST_F(PackagePagesTest, QtiResourceShowsItsItemsAndTheTreeStays) {
  Open(kPackage + "/imsmanifest.xml");
  // A second round shows that choosing the same QTI resource again still announces the list to
  // both views.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first choice" : "chosen again");
    tree.updates = html.updates = 0;
    doc.ShowResourceById(&tree, "QUIZ");
    EXPECT_EQ(doc.GetDocumentKind(), PackageInDirectory);
    EXPECT_EQ(doc.GetPageMode(), ItemListRequested);
    EXPECT_EQ(doc.GetItemListHtml(), kPackageItems);
    // The base URL is the QTI file's folder, with no trailing slash.
    EXPECT_EQ(doc.GetItemBaseUrl(), "file://" + kPackage + "/quiz");
    // The item list is announced to every view, the tree included.
    EXPECT_GE(tree.updates, 1);
    EXPECT_GE(html.updates, 1);
  }
  EXPECT_EQ(doc.GetPackage().ResourceCount(), 5);
  EXPECT_NE(doc.GetItemPreviewHtml("pq1").find("Inside the package"),
            std::string::npos);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PackagePagesTest, ZipPackageResourcesComeFromTheExtractedCopy) {
  Open(ZippedPackage());
  // The ZIP is extracted to a folder, and page URLs point into that copy rather than into the
  // archive.
  const std::string folder = doc.GetContentDirectory();
  ASSERT_FALSE(folder.empty());
  doc.ShowResourceAt(nullptr, 0);
  EXPECT_EQ(doc.GetPageUrl(), "file://" + folder + "/pages/intro.html?x=1#top");
  doc.ShowResourceById(nullptr, "QUIZ");
  EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);
  EXPECT_EQ(doc.GetItemListHtml(), kPackageItems);
  EXPECT_EQ(doc.GetItemBaseUrl(), "file://" + folder + "/quiz");
}

// The failure takes the place of the earlier page; the earlier QTI text
// stays loaded.
TEST_F(PackagePagesTest, UnreadableQtiResourceSaysWhyInMessageAndPage) {
  Open(kPackage + "/imsmanifest.xml");
  doc.ShowResourceById(nullptr, "QUIZ");
  tree.updates = html.updates = 0;
  // MISSINGQTI names quiz/absent.xml, which the fixture lacks. The message joins its two lines
  // with CRLF, while the page uses <br> and escapes the quotes as &#039;.
  doc.ShowResourceById(&tree, "MISSINGQTI");
  ASSERT_EQ(host.messages.size(), 1u);
  const std::string failure =
      "Cannot read the file.\r\ncannot read '" + kPackage + "/quiz/absent.xml': No such file or directory";
  EXPECT_EQ(host.messages[0].text, failure);
  EXPECT_EQ(host.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(doc.GetPageMode(), BodyHtml);
  EXPECT_EQ(doc.GetPageHtml(), "<h2>Pellmark</h2><p>Cannot read the file.<br>cannot read &#039;" +
                                   kPackage + "/quiz/absent.xml&#039;: No such file or directory</p>");
  // The failed load leaves the QUIZ list and its file text in place.
  EXPECT_EQ(doc.GetItemListHtml(), kPackageItems);
  EXPECT_NE(doc.GetFileText().find("pq1"), std::string::npos);
  EXPECT_EQ(tree.updates, 0);
  EXPECT_EQ(html.updates, 1);
}

TEST_F(PackagePagesTest, LoadQtiFileReadsOnlyFilesInsideThePackage) {
  const std::string root = scratch.path() + "/pkg";
  scratch.Write("pkg/imsmanifest.xml",
                "<manifest><organizations/><resources/></manifest>");
  // The good file has CRLF and LF line breaks; the expected file text below has none.
  std::string good = scratch.Write("pkg/q/one.xml", "<questestinterop>\r\n<item ident='a'/>\n</questestinterop>");
  scratch.Write("outside/quiz.xml", "<questestinterop><item ident='out'/></questestinterop>");
  // The setup adds a pipe, a link to a file outside the package, a link to the scratch folder
  // above it, and a relative link that stays inside.
  ASSERT_EQ(mkfifo((root + "/q/pipe.xml").c_str(), 0600), 0);
  ASSERT_EQ(symlink((scratch.path() + "/outside/quiz.xml").c_str(), (root + "/q/out.xml").c_str()), 0);
  ASSERT_EQ(symlink(scratch.path().c_str(), (root + "/up").c_str()), 0);
  ASSERT_EQ(symlink("../q/one.xml", (root + "/q/same.xml").c_str()), 0);
  Open(root + "/imsmanifest.xml");
  struct Case {
    const char* name;
    std::string path;
    bool loads;
    std::string baseUrl;
  };
  // The base URL follows the path's folder even when the load is refused, and a bare name without
  // a folder is its own base.
  const Case cases[] = {
      {"a file, read by the text-file rule", good, true, "file://" + root + "/q"},
      {"a link that stays inside is followed", root + "/q/same.xml", true, "file://" + root + "/q"},
      {"a path without a folder is its own base", "nofolder.xml", false, "nofolder.xml"},
      {"a pipe is refused rather than waited on", root + "/q/pipe.xml", false, "file://" + root + "/q"},
      {"a .. step out of the package", root + "/../outside/quiz.xml", false, "file://" + root + "/../outside"},
      {"a link to a file outside", root + "/q/out.xml", false, "file://" + root + "/q"},
      {"a folder link outside", root + "/up/outside/quiz.xml", false, "file://" + root + "/up/outside"},
      {"the kernel's own files", root + "/../../../../../../proc/self/environ", false,
       "file://" + root + "/../../../../../../proc/self"},
  };
  // Only the first two cases load. Every refusal keeps the text of the good file, which the check
  // after the loop's body expects.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    EXPECT_EQ(doc.LoadQtiFile(c.path), c.loads);
    EXPECT_EQ(doc.GetItemBaseUrl(), c.baseUrl);
    ASSERT_EQ(host.messages.size(), c.loads ? 0u : 1u);
    if (!c.loads) {
      // rfind at position 0 tests that the message starts with this prefix; the reason after the
      // colon differs from case to case.
      EXPECT_EQ(host.messages[0].text.rfind("Cannot read the file.\r\ncannot read '" + c.path + "': ", 0), 0u)
          << host.messages[0].text;
    }
    EXPECT_EQ(doc.GetFileText(), "<questestinterop><item ident='a'/></questestinterop>");
  }
}

}  // namespace
}  // namespace pellmark
