// The HTML view serves each page in the encoding of the file it is built
// from, and lets pages load local files only from the opened content's
// folder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/recording_host.h"
#include "support/scripted_platform.h"
#include "ui/pellmark_view.h"

namespace pellmark {
namespace {

const std::string kFixtures = PELLMARK_FIXTURES;

class PageEncodingTest : public ::testing::Test {
 protected:
  PageEncodingTest()
      : document_(host_),
        frame_(splitter_),
        view_(document_, pane_, frame_, host_, "/opt/pellmark/pellmark",
              "http://splash.test/pellmark/zid2_splash.html") {}

  void Open(const std::string& path) {
    ASSERT_TRUE(document_.OnOpenDocument(path)) << path;
    document_.SendInitialUpdate();
  }

  RecordingHost host_;
  CPellmarkDoc document_;
  ScriptedSplitterPane splitter_{2};
  CMainFrame frame_;
  ScriptedBrowserPane pane_;
  CPellmarkView view_;
};

TEST_F(PageEncodingTest, ItemPagesCarryTheQtiFilesEncoding) {
  Open(kFixtures + "/encoding/latin1-item.xml");
  EXPECT_EQ(document_.GetPageMode(), ItemList);
  EXPECT_EQ(pane_.shownCharset, "ISO-8859-1");

  pane_.RaiseBeforeNavigate("res:///opt/pellmark/pellmark/130#city");
  ASSERT_EQ(document_.GetPageMode(), ItemPreview);
  EXPECT_EQ(pane_.shownCharset, "ISO-8859-1");

  pane_.shownCharset.clear();
  const std::string body = "itemident=city";
  std::vector<unsigned char> posted(body.begin(), body.end());
  posted.push_back(0);
  pane_.RaiseBeforeNavigate("res:///opt/pellmark/pellmark/130", posted);
  ASSERT_EQ(document_.GetPageMode(), ItemResult);
  EXPECT_EQ(pane_.shownCharset, "ISO-8859-1");
}

TEST_F(PageEncodingTest, EachOpenedFileSetsCharsetAndFolder) {
  struct Case {
    const char* name;
    std::string path;
    PageMode mode;
    const char* charset;
    std::string folder;
    std::string mediaFolder;
  };
  const Case cases[] = {
      // A loose quiz's folder holds the user's files: only its media show.
      {"UTF-8 quiz", kFixtures + "/ui/quiz.xml", ItemList, "UTF-8", "", kFixtures},
      {"Latin-1 source listing", kFixtures + "/encoding/latin1-notes.xml", FullHtml,
       "ISO-8859-1", "", ""},
      {"package in a folder", kFixtures + "/ui/package/imsmanifest.xml", BodyHtml, "UTF-8",
       kFixtures + "/ui/package", ""},
      {"Latin-1 quiz after a package", kFixtures + "/encoding/latin1-item.xml", ItemList,
       "ISO-8859-1", "", kFixtures},
  };
  std::set<std::string> origins;
  // One document for all, as in a run of the program.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pane_.shownCharset = "(none)";
    Open(c.path);
    if (document_.IsPackage()) document_.ShowBodyHtml(nullptr, document_.GetSummaryHtml());
    EXPECT_EQ(document_.GetPageMode(), c.mode);
    EXPECT_EQ(pane_.shownCharset, c.charset);
    EXPECT_EQ(pane_.confinedFolder, c.folder);
    EXPECT_EQ(pane_.confinedMediaFolder, c.mediaFolder);
    // Every opened file's pages run on an origin of their own.
    EXPECT_TRUE(origins.insert(pane_.confinedOrigin).second) << pane_.confinedOrigin;
  }
}

}  // namespace
}  // namespace pellmark
