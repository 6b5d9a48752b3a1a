#include "ui/pellmark_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/form_post.h"
#include "support/recording_host.h"
#include "support/scripted_platform.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/ui";
const std::string kModule = "/opt/pellmark/pellmark";
const std::string kSplash = "http://splash.test/pellmark/zid2_splash.html";
const std::string kBase = "res:///opt/pellmark/pellmark/130";
const std::string kStartPage = "res:///opt/pellmark/pellmark/130";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PellmarkViewTest : public ::testing::Test {
 protected:
  PellmarkViewTest()
      : document_(host_),
        frame_(splitter_),
        view_(document_, pane_, frame_, host_, kModule, kSplash) {}

  // Opens the fixture quiz; its item list is on screen afterwards.
  void OpenQuiz() {
    ASSERT_TRUE(document_.OnOpenDocument(kFixtures + "/quiz.xml"));
    document_.SendInitialUpdate();
    ASSERT_EQ(document_.GetPageMode(), ItemList);
    pane_.calls.clear();
  }

  RecordingHost host_;
  CPellmarkDoc document_;
  ScriptedSplitterPane splitter_{2};
  CMainFrame frame_;
  ScriptedBrowserPane pane_;
  CPellmarkView view_;
};

TEST_F(PellmarkViewTest, InitialUpdateShowsTheSplashOrTheBuiltInPage) {
  struct Case {
    const char* name;
    bool offline;
    std::string expected;
  };
  const Case cases[] = {
      {"online", false, "Navigate " + kSplash},
      {"offline", true, "Navigate " + kStartPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pane_.calls.clear();
    pane_.offline = c.offline;
    view_.OnInitialUpdate();
    EXPECT_EQ(pane_.calls, std::vector<std::string>{c.expected});
    EXPECT_TRUE(host_.messages.empty());
  }
}

TEST_F(PellmarkViewTest, InitialUpdateAfterAPageWasChosenLeavesTheStartPageOut) {
  OpenQuiz();
  view_.OnInitialUpdate();
  // The item list is shown again; nothing navigates to the start page.
  EXPECT_EQ(pane_.calls, (std::vector<std::string>{"Stop", "Stop", "LoadHtml"}));
  EXPECT_TRUE(Contains(pane_.shownHtml, "QTI Items in current XML file")) << pane_.shownHtml;
}

TEST_F(PellmarkViewTest, UpdateFollowsThePageMode) {
  OpenQuiz();
  document_.ShowSourceText(nullptr, "<a>b</a>");  // FullHtml
  const std::string source = pane_.shownHtml;
  ASSERT_TRUE(Contains(source, "&lt;a&gt;")) << source;

  struct Case {
    PageMode mode;
    std::vector<std::string> calls;
    std::string shownPart;  // "" when nothing is loaded
    PageMode modeAfter;
  };
  const std::string missing(CPellmarkView::MissingPageText);
  const Case cases[] = {
      {NoPage, {}, "", NoPage},
      {FullHtml, {"Stop", "LoadHtml"}, "<pre>", FullHtml},
      {ItemListRequested, {"Stop", "Stop", "LoadHtml"}, "QTI Items in current XML file", ItemList},
      {ItemList, {"Stop", "Stop", "LoadHtml"}, "href='#colour'", ItemList},
      {ItemPreviewRequested, {"Stop", "Stop", "LoadHtml"}, "QTI Item preview", ItemPreview},
      {ItemPreview, {"Stop", "LoadHtml"}, missing, ItemPreview},
      {ItemResult, {"Stop", "LoadHtml"}, missing, ItemResult},
      {static_cast<PageMode>(8), {"Stop", "LoadHtml"}, missing, static_cast<PageMode>(8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    document_.SetPageMode(c.mode);
    pane_.calls.clear();
    pane_.shownHtml.clear();
    view_.OnUpdate(nullptr);
    EXPECT_EQ(pane_.calls, c.calls);
    if (c.shownPart.empty()) {
      EXPECT_EQ(pane_.shownHtml, "");
    } else {
      EXPECT_TRUE(Contains(pane_.shownHtml, c.shownPart)) << pane_.shownHtml;
    }
    EXPECT_EQ(document_.GetPageMode(), c.modeAfter);
  }
  EXPECT_EQ(pane_.shownHtml.size(), missing.size());  // exactly that text
}

TEST_F(PellmarkViewTest, UrlAndBodyPagesOfAPackage) {
  ASSERT_TRUE(document_.OnOpenDocument(kFixtures + "/package/imsmanifest.xml"));
  pane_.calls.clear();
  document_.ShowResourceAt(nullptr, 0);
  EXPECT_EQ(document_.GetPageMode(), Url);
  EXPECT_EQ(pane_.calls,
            std::vector<std::string>{"Navigate file://" + kFixtures + "/package/page.html"});

  document_.ShowBodyHtml(nullptr, "<h2>Pellmark</h2>");
  EXPECT_EQ(pane_.shownHtml, "<html><head><link rel='stylesheet' href='res://" + kModule +
                                 "/STYLE.CSS'></head><h2>Pellmark</h2></body></html>");
}

TEST_F(PellmarkViewTest, UpdateFromItselfIsIgnored) {
  OpenQuiz();
  view_.OnUpdate(&view_);
  EXPECT_TRUE(pane_.calls.empty());
}

TEST_F(PellmarkViewTest, TreeColumnShowsExactlyForPackages) {
  struct Case {
    const char* file;
    bool treeShown;
  };
  const Case cases[] = {
      {"/package/imsmanifest.xml", true},
      {"/quiz.xml", false},
      {"/package.zip", true},
      {"/package/page.html", true},  // refused: the kind stays as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(document_.OnOpenDocument(kFixtures + c.file));
    document_.SendInitialUpdate();
    EXPECT_EQ(frame_.treeShown(), c.treeShown);
  }
  document_.OnCloseDocument();
}

TEST_F(PellmarkViewTest, BeforeNavigateSteersTheItemPages) {
  struct Case {
    const char* name;
    PageMode mode;
    std::string url;
    bool initialCancel;
    bool cancel;
    PageMode modeAfter;
    std::string shownPart;  // "" when nothing is loaded
    std::string ident;      // currentItemIdent afterwards
  };
  const Case cases[] = {
      {"back from a result", ItemResult, kBase + "#back", false, true, ItemList,
       "QTI Items in current XML file", ""},
      {"list before any item page", NoPage, "http://x/#list", false, true, ItemList,
       "QTI Items in current XML file", ""},
      {"back with more after it is a link", ItemList, kBase + "#backs", false, true,
       ItemPreview, "ERROR - item backs was not found!", "backs"},
      {"item link", ItemList, kBase + "#colour", false, true, ItemPreview,
       "QTI Item preview", "colour"},
      {"answer key of the item previewed", ItemPreview, kBase + "#item-key", false, true,
       ItemResult, "<div class='answer-key'>", "colour"},
      {"answer key of every item", ItemList, kBase + "#answer-key", false, true, ItemList,
       "<table class='answer-key-list'", "colour"},
      {"a package page's link of the same name is a link", Url,
       "file:///tmp/a.html#answer-key", false, false, Url, "", ""},
      {"ident after the first hash", ItemList, kBase + "#b#c", false, true, ItemPreview,
       "value='b#c'", "b#c"},
      {"ident as the browser encodes it", ItemList, kBase + "#b%20%C3%A9", false, true,
       ItemPreview, "ERROR - item b \xC3\xA9 was not found!", "b \xC3\xA9"},
      {"empty ident", ItemList, kBase + "#", false, true, ItemList, "", ""},
      {"no hash", ItemList, "http://elsewhere/", false, true, ItemList, "", ""},
      {"links on a result work", ItemResult, "file:///tmp/a.html", false, false, ItemResult,
       "", ""},
      {"result keeps the browser's cancel", ItemResult, "file:///tmp/a.html", true, true,
       ItemResult, "", ""},
      {"package page links work", Url, "file:///tmp/a.html", false, false, Url, "", ""},
  };
  OpenQuiz();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    document_.SetPageMode(c.mode);
    pane_.shownHtml.clear();
    document_.SetPageMode(c.mode);
    bool cancel = pane_.RaiseBeforeNavigate(c.url, {}, c.initialCancel);
    EXPECT_EQ(cancel, c.cancel);
    EXPECT_EQ(document_.GetPageMode(), c.modeAfter);
    if (c.shownPart.empty()) {
      EXPECT_EQ(pane_.shownHtml, "");
    } else {
      EXPECT_TRUE(Contains(pane_.shownHtml, c.shownPart)) << pane_.shownHtml;
    }
    if (!c.ident.empty()) {
      EXPECT_EQ(view_.currentItemIdent(), c.ident);
    }
  }
}

TEST_F(PellmarkViewTest, EveryNavigationFromAFormIsASubmission) {
  OpenQuiz();
  ASSERT_TRUE(pane_.RaiseBeforeNavigate(kBase + "#colour"));
  ASSERT_EQ(document_.GetPageMode(), ItemPreview);
  const std::string preview = pane_.shownHtml;
  // The choice's field name as the form gives it.
  size_t name = preview.find("type='radio' name='");
  ASSERT_NE(name, std::string::npos) << preview;
  name += std::string("type='radio' name='").size();
  std::string field = preview.substr(name, preview.find('\'', name) - name);

  struct Case {
    const char* name;
    std::string url;
    std::vector<unsigned char> posted;
    std::string score;
  };
  const Case cases[] = {
      {"right answer posted", kBase, PostedBytes(PostedFormBody(preview, {{field, "BLUE"}})),
       "SCORE = 1"},
      {"wrong answer posted", kBase, PostedBytes(PostedFormBody(preview, {{field, "RED"}})), "SCORE = 0"},
      {"a link inside the form", "file:///pictures/a.gif", {}, "SCORE = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    document_.SetPageMode(ItemPreview);
    EXPECT_TRUE(pane_.RaiseBeforeNavigate(c.url, c.posted));
    EXPECT_EQ(document_.GetPageMode(), ItemResult);
    EXPECT_TRUE(Contains(pane_.shownHtml, c.score)) << pane_.shownHtml;
    EXPECT_TRUE(Contains(pane_.shownHtml, "href='#list'>Finish"));
  }

  // A frame of the item's text loading is no submission: the form stays.
  document_.SetPageMode(ItemPreview);
  pane_.shownHtml.clear();
  EXPECT_FALSE(pane_.RaiseBeforeNavigate("https://video.example/embed/1", {}, false,
                                         NavigationStart::Page));
  EXPECT_EQ(document_.GetPageMode(), ItemPreview);
  EXPECT_EQ(pane_.shownHtml, "");
}

TEST_F(PellmarkViewTest, NavigateErrors) {
  // The splash page falls back silently to the built-in page.
  EXPECT_TRUE(pane_.RaiseNavigateError(kSplash));
  EXPECT_EQ(pane_.calls, std::vector<std::string>{"Navigate " + kStartPage});
  EXPECT_TRUE(host_.messages.empty());

  // A failure the user caused takes the page's place, with no message as
  // well; one a page caused alone is told in a message and the page stays.
  // No error shows the program's own path.
  const std::string missing = "file:///tmp/package/missing.html";
  struct Case {
    const char* name;
    std::string url;
    NavigationStart start;
    std::string page;     // the error page's text, "" for none
    std::string message;  // "" for none
  };
  const Case cases[] = {
      {"a link or a tree node's page", missing, NavigationStart::User,
       "<p>Cannot show " + missing + "</p>", ""},
      {"a script", missing, NavigationStart::Page, "", "Error navigating to \r\n" + missing},
      {"only the exact splash address counts", kSplash + "?x", NavigationStart::User,
       "<p>Cannot show " + kSplash + "?x</p>", ""},
      {"a link relative to a built-in page", "res://" + kModule + "/%24IMS-CC-FILEBASE%24/a.jpg",
       NavigationStart::User, "<p>Cannot show $IMS-CC-FILEBASE$/a.jpg</p>", ""},
      {"a built-in page's link, by a script", "res://" + kModule + "/x/b.html",
       NavigationStart::Page, "", "Error navigating to \r\nx/b.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    pane_.shownHtml.clear();
    EXPECT_TRUE(pane_.RaiseNavigateError(c.url, false, c.start));
    if (c.page.empty()) {
      EXPECT_EQ(pane_.shownHtml, "");
    } else {
      EXPECT_TRUE(Contains(pane_.shownHtml, c.page)) << pane_.shownHtml;
    }
    EXPECT_FALSE(Contains(pane_.shownHtml, kModule)) << pane_.shownHtml;
    if (c.message.empty()) {
      EXPECT_TRUE(host_.messages.empty());
    } else {
      ASSERT_EQ(host_.messages.size(), 1u);
      EXPECT_EQ(host_.messages[0].text, c.message);
      EXPECT_EQ(host_.messages[0].buttons, MessageButtons::Ok);
    }
  }
}

TEST_F(PellmarkViewTest, ShowHtmlTextStopsFirstAndReportsRefusal) {
  EXPECT_TRUE(view_.ShowHtmlText("<p>a</p>"));
  EXPECT_EQ(pane_.calls, (std::vector<std::string>{"Stop", "LoadHtml"}));
  EXPECT_EQ(pane_.shownHtml, "<p>a</p>");
  pane_.acceptHtml = false;
  EXPECT_FALSE(view_.ShowHtmlText("<p>b</p>"));
  EXPECT_EQ(pane_.shownHtml, "<p>a</p>");
}

// A cartridge's web link, shown on a package page, opens in the system's
// browser; the pane stays on the package. Without a system browser a
// message says so and the pane stays; a page's own script hands nothing to
// the desktop.
TEST_F(PellmarkViewTest, WebLinksOfPackagePagesGoToTheSystemBrowser) {
  document_.ShowBodyHtml(nullptr, "<a href='https://example.org/'>x</a>");
  struct Case {
    const char* name;
    std::string url;
    bool hasBrowser;
    bool cancelled;
    size_t handedOver;
    NavigationStart start = NavigationStart::User;
  };
  const Case cases[] = {
      {"web address", "https://example.org/", true, true, 1},
      {"plain http", "http://example.org/a", true, true, 1},
      {"no system browser", "https://example.org/", false, true, 1},
      {"file of the package", "file:///pkg/a.html", true, false, 0},
      {"a script's location", "http://example.org/a", true, false, 0, NavigationStart::Page},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.browserAddresses.clear();
    host_.hasBrowser = c.hasBrowser;
    host_.messages.clear();
    EXPECT_EQ(pane_.RaiseBeforeNavigate(c.url, {}, false, c.start), c.cancelled);
    EXPECT_EQ(host_.browserAddresses.size(), c.handedOver);
    EXPECT_EQ(host_.messages.size(), c.hasBrowser ? 0u : 1u);
  }
  // Elsewhere links work as links.
  OpenQuiz();
  host_.browserAddresses.clear();
  document_.SetPageMode(ItemResult);
  EXPECT_FALSE(pane_.RaiseBeforeNavigate("https://example.org/"));
  EXPECT_TRUE(host_.browserAddresses.empty());
}

}  // namespace
}  // namespace pellmark
