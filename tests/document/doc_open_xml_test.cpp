/*
 * Tests how the document opens a single file from disk. The extension picks the road first, with
 * .xml and .qti accepted in any letter case and other names refused with a message. The root
 * element then decides between a package manifest, a QTI file, and XML shown as escaped source.
 * QTI text is read with its line breaks removed and parsed into a block document that shares the
 * same buffer, while a manifest fills the package and drops the text. An unreadable file leaves
 * the earlier document as it was; the view list, the page-mode setter and close are checked too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ScratchFolder;

// Counts updates and keeps the last sender, so a test can tell which views were told and by whom.
struct CountingView : DocumentView {
  void OnUpdate(DocumentView* sender) override {
    ++updates;
    lastSender = sender;
  }
  void OnInitialUpdate() override { ++initialUpdates; }
  int updates = 0;
  int initialUpdates = 0;
  DocumentView* lastSender = nullptr;
};

// Breaks of both kinds sit between tags and inside the mattext, which lets the stripped text show
// that a break is dropped, not turned into a space: two, break, words becomes twowords.
constexpr const char* kQti =
    "<questestinterop>\n<item ident='q1' title='One'>\r\n"
    "<mattext>two\nwords</mattext></item>\n</questestinterop>\n";

class DocOpenXmlTest : public ::testing::Test {
 protected:
  RecordingHost host;
  CPellmarkDoc doc{host};
  ScratchFolder scratch;
};

TEST_F(DocOpenXmlTest, RoadChosenByExtensionThenByElement) {
  struct Case {
    const char* name;
    const char* file;
    std::string content;
    DocKind kind;
    PageMode mode;
    std::string_view message;  // "" for none
  };
  const Case cases[] = {
      {"QTI file, upper-case extension", "Quiz.XML", kQti, QtiFile,
       ItemListRequested, ""},
      {"manifest", "imsmanifest.xml",
       "<manifest><organizations/><resources/></manifest>", PackageInDirectory,
       NoPage, ""},
      {"manifest anywhere wins over QTI", "both.xml",
       "<questestinterop><x><manifest/></x></questestinterop>",
       PackageInDirectory, NoPage,
       ContentPackage::kOrganizationsMissing},
      {"LMS export named .qti, any letter case", "export.QtI", kQti, QtiFile,
       ItemListRequested, ""},
      {"bare item with leading blanks", "one.qti.xml",
       "  \n<item ident='a'><presentation/></item>", QtiFile, ItemListRequested, ""},
      {"objectbank without questestinterop", "bank.xml",
       "<?xml version='1.0'?><objectbank><item ident='a'/></objectbank>", QtiFile,
       ItemListRequested, ""},
      {"section root", "s.xml", "<section><item ident='a'/></section>", QtiFile,
       ItemListRequested, ""},
      {"assessment root", "t.xml", "<assessment/>", QtiFile, ItemListRequested, ""},
      {"item below another root is not QTI", "deep.xml",
       "<a><item ident='x'/></a>", NoContent, FullHtml, ""},
      {"prefixed root is shown as source", "prefixed.xml",
       "<q:questestinterop/>", NoContent, FullHtml, ""},
      {"other XML is shown as source", "other.xml", "<a>x</a>", NoContent,
       FullHtml, ""},
      {"unknown extension", "notes.txt", kQti, NoContent, NoPage,
       CPellmarkDoc::kCannotDisplay},
      {"zip followed by another extension", "pack.zip.bak", kQti, NoContent,
       NoPage, CPellmarkDoc::kCannotDisplay},
      {"no dot at all", "README", kQti, NoContent, NoPage,
       CPellmarkDoc::kCannotDisplay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh host and document per case keep the messages and state of one case from reaching the
    // next.
    RecordingHost caseHost;
    CPellmarkDoc fresh(caseHost);
    std::string path = scratch.Write(c.file, c.content);
    // OnOpenDocument returns true even for a refused extension; only the message and the kinds
    // tell the cases apart.
    EXPECT_TRUE(fresh.OnOpenDocument(path));
    EXPECT_EQ(fresh.GetDocumentKind(), c.kind);
    EXPECT_EQ(fresh.GetPageMode(), c.mode);
    if (c.message.empty()) {
      EXPECT_TRUE(caseHost.messages.empty());
    } else {
      ASSERT_EQ(caseHost.messages.size(), 1u);
      EXPECT_EQ(caseHost.messages[0].text, c.message);
    }
    // The open counts as done, whatever the road.
    EXPECT_EQ(fresh.GetTitle(), c.file);
    EXPECT_EQ(fresh.GetPathName(), path);
  }
}

TEST_F(DocOpenXmlTest, QtiFileIsReadWithoutLineBreaksAndParsed) {
  CountingView view;
  doc.AddView(&view);
  std::string path = scratch.Write("quiz.xml", kQti);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_EQ(doc.GetFileText(),
            "<questestinterop><item ident='q1' title='One'>"
            "<mattext>twowords</mattext></item></questestinterop>");
  // A search from -1 starts before the first block and finds the item at 1, so the stripped text
  // was parsed.
  EXPECT_EQ(doc.GetQtiDocument().FindNext("item", -1), 1);
  EXPECT_EQ(doc.GetContentDirectory(), scratch.path());
  EXPECT_EQ(doc.GetItemBaseUrl(), "file://" + scratch.path());
  EXPECT_EQ(view.updates, 1);
  // One update with a null sender: the open itself notified the view already added.
  EXPECT_EQ(view.lastSender, nullptr);
  EXPECT_FALSE(doc.IsPackage());
}


// The text is split once on opening: a final "<" brings its box up once,
// and the item list still holds the items before it.
TEST_F(DocOpenXmlTest, QtiFileEndingInAnOpenTagAsksOnce) {
  // The trailing lone < is the cut; the host records the button set, so the check can tell a
  // question box from a plain notice.
  std::string path = scratch.Write(
      "cut.xml", "<questestinterop><item ident='q1'></item></questestinterop><");
  ASSERT_TRUE(doc.OnOpenDocument(path));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(doc.GetDocumentKind(), QtiFile);
  EXPECT_EQ(doc.GetQtiDocument().FindNext("item", -1), 1);
}
TEST_F(DocOpenXmlTest, ManifestFillsThePackageAndDropsTheText) {
  std::string path = scratch.Write(
      "pkg/imsmanifest.xml",
      "<manifest identifier='M'>\n<organizations><organization "
      "identifier='O'/></organizations>\n<resources><resource "
      "identifier='R'/><resource identifier='S'/></resources></manifest>");
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(doc.IsPackage());
  EXPECT_EQ(doc.GetPackage().Identifier(), "M");
  EXPECT_EQ(doc.GetPackage().OrganizationCount(), 1);
  EXPECT_EQ(doc.GetPackage().ResourceCount(), 2);
  EXPECT_EQ(doc.GetFileText(), "");
  // scratch.Write made the pkg folder; the content directory is the manifest's folder, not the
  // scratch root.
  EXPECT_EQ(doc.GetContentDirectory(), scratch.path() + "/pkg");
}

TEST_F(DocOpenXmlTest, BareItemIsListedPreviewedAndEvaluated) {
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write(
      "q.xml", "<item ident='only' title='Only'><presentation><material>"
               "<mattext>Why?</mattext></material></presentation>"
               "<resprocessing/></item>")));
  EXPECT_EQ(doc.GetItemListHtml(), "<a href='#only'>Only</a><br>\n");
  EXPECT_NE(doc.GetItemPreviewHtml("only").find("Why?"), std::string::npos);
  // Evaluating an empty response must still give a page free of ERROR for an item with an empty
  // resprocessing.
  EXPECT_EQ(doc.GetItemResultHtml("", "only").find("ERROR"), std::string::npos);
}

// Windows tools save UTF-16 with a byte-order mark: the file opens as its
// UTF-8 text does, and its pages are UTF-8.
TEST_F(DocOpenXmlTest, Utf16FileOpensAsItsUtf8Text) {
  const std::u16string text =
      u"<?xml version='1.0' encoding='UTF-16'?>\r\n<questestinterop><item "
      u"ident='q' title='Caf\u00E9'/></questestinterop>";
  std::string bytes = "\xFF\xFE";
  // Each UTF-16 unit goes out low byte first after the FF FE mark; é is the single unit 0x00E9, so
  // it becomes E9 00 and must come back as C3 A9 in UTF-8.
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("wide.xml", bytes)));
  EXPECT_EQ(doc.GetDocumentKind(), QtiFile);
  EXPECT_EQ(doc.GetItemListHtml(), "<a href='#q'>Caf\xC3\xA9</a><br>\n");
  EXPECT_TRUE(doc.ItemPagesAreUtf8());
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write(
      "pkg/imsmanifest.xml", std::string("\xFE\xFF\0<\0m\0a\0n\0i\0f\0e\0s\0t"
                                         "\0/\0>", 24))));
  EXPECT_EQ(doc.GetDocumentKind(), PackageInDirectory);
}

TEST_F(DocOpenXmlTest, SourceTextOfAnUnknownXmlFile) {
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("x.xml", "<a>\nx</a>")));
  // The source page escapes the text and ends each line with \r\n; x and </a> share a line in the
  // file but not in the page, so the page is not a copy of the file's lines.
  EXPECT_EQ(doc.GetPageHtml(), "<pre>\r\n&lt;a&gt;\r\nx\r\n&lt;/a&gt;\r\n</pre>");
}

TEST_F(DocOpenXmlTest, UnreadableFileAbandonsTheOpenAndChangesNothing) {
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("quiz.xml", kQti)));
  const std::string missing = scratch.path() + "/missing.xml";
  const std::string folder = scratch.Folder("folder.xml");
  // Opening a pipe for reading would wait for a writer forever.
  const std::string pipe = scratch.path() + "/pipe.xml";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {missing, folder, pipe}) {
    SCOPED_TRACE(path);
    // Cleared per path so each failure is seen to add exactly one message, naming that path.
    host.messages.clear();
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find(path), std::string::npos)
        << host.messages[0].text;
    // The quiz opened first keeps its title, kind and text after every failed open.
    EXPECT_EQ(doc.GetTitle(), "quiz.xml");
    EXPECT_EQ(doc.GetDocumentKind(), QtiFile);
    EXPECT_NE(doc.GetFileText(), "");
  }
}

TEST_F(DocOpenXmlTest, UnknownExtensionKeepsTheLoadedFile) {
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("quiz.xml", kQti)));
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("notes.txt", "x")));
  // The refused .txt still renames the document but leaves its kind and content directory from the
  // quiz.
  EXPECT_EQ(doc.GetDocumentKind(), QtiFile);
  EXPECT_EQ(doc.GetContentDirectory(), scratch.path());
  EXPECT_EQ(doc.GetTitle(), "notes.txt");
}

TEST_F(DocOpenXmlTest, ViewsHearUpdatesExceptTheSender) {
  CountingView a, b;
  doc.AddView(&a);
  doc.AddView(&b);
  doc.AddView(&b);  // registering twice does not update twice
  // ShowItemList sets the mode and updates every registered view except the sender a.
  doc.ShowItemList(&a);
  EXPECT_EQ(doc.GetPageMode(), ItemListRequested);
  EXPECT_EQ(a.updates, 0);
  EXPECT_EQ(b.updates, 1);
  EXPECT_EQ(b.lastSender, &a);
  // The initial update reaches the sender too.
  doc.SendInitialUpdate();
  EXPECT_EQ(a.initialUpdates, 1);
  EXPECT_EQ(b.initialUpdates, 1);
  doc.RemoveView(&b);
  // With b removed and no sender, only a is updated: a goes from 0 to 1 and b stays at 1.
  doc.UpdateAllViews(nullptr);
  EXPECT_EQ(a.updates, 1);
  EXPECT_EQ(b.updates, 1);
}

// A large QTI file is held once: the file text and the parsed document
// share one buffer, whichever way the text arrived.
TEST_F(DocOpenXmlTest, TheTextOfAQtiFileIsHeldOnce) {
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("quiz.xml", kQti)));
  // Equal data pointers show the parsed document reads the very buffer held as file text, with no
  // copy.
  EXPECT_EQ(doc.GetFileText().data(), doc.GetQtiDocument().text().data());
  EXPECT_EQ(doc.GetFileText().find('\n'), std::string::npos);

  const std::string resource = scratch.Write("resource.xml", "<questestinterop><item ident='r'/></questestinterop>");
  // LoadQtiFile followed by ShowItemList switches the text to the resource file while still
  // keeping one buffer.
  ASSERT_TRUE(doc.LoadQtiFile(resource));
  doc.ShowItemList(nullptr);
  EXPECT_EQ(doc.GetFileText().data(), doc.GetQtiDocument().text().data());
  EXPECT_EQ(doc.GetFileText(), "<questestinterop><item ident='r'/></questestinterop>");

  // Other XML keeps its own text and leaves the QTI document as it was.
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("other.xml", "<a>x</a>")));
  EXPECT_EQ(doc.GetFileText(), "<a>x</a>");
  // A nonzero block count shows the parse of resource.xml survived opening other XML.
  EXPECT_NE(doc.GetQtiDocument().BlockCount(), 0);
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("imsmanifest.xml", "<manifest/>")));
  EXPECT_EQ(doc.GetFileText(), "");
}

TEST_F(DocOpenXmlTest, PageStateAndCloseEmptiesTheDocument) {
  // SetPageMode returns the mode it replaced: NoPage on a new document, then ItemPreview.
  EXPECT_EQ(doc.SetPageMode(ItemPreview), NoPage);
  EXPECT_EQ(doc.SetPageMode(ItemResult), ItemPreview);
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("quiz.xml", kQti)));
  doc.OnCloseDocument();
  EXPECT_EQ(doc.GetDocumentKind(), NoContent);
  EXPECT_EQ(doc.GetPageMode(), NoPage);
  EXPECT_EQ(doc.GetFileText(), "");
  EXPECT_EQ(doc.GetQtiDocument().BlockCount(), 0);
  EXPECT_EQ(doc.GetTitle(), "");
  // The opened file's folder is never removed.
  EXPECT_EQ(testing_files::ReadFile(scratch.path() + "/quiz.xml"), kQti);
}

TEST(GetModulePath, NamesTheRunningExecutable) {
  std::string path = CPellmarkDoc::GetModulePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  struct stat named, running;
  ASSERT_EQ(stat(path.c_str(), &named), 0) << path;
  ASSERT_EQ(stat("/proc/self/exe", &running), 0);
  // Inode and device compare the file itself, so a path reached through other links still matches
  // /proc/self/exe.
  EXPECT_EQ(named.st_ino, running.st_ino);
  EXPECT_EQ(named.st_dev, running.st_dev);
}

}  // namespace
}  // namespace pellmark
