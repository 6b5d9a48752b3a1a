#include "ui/page_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/recording_host.h"
#include "support/scripted_platform.h"
#include "ui/ccp_tree_view.h"
#include "ui/pellmark_view.h"

namespace pellmark {
namespace {

HistoryPage Html(const std::string& text) { return {HistoryPage::Html, text, "UTF-8", NoPage, "", 0, 0, {}}; }
HistoryPage Address(const std::string& url) { return {HistoryPage::Address, url, "", NoPage, "", 0, 0, {}}; }

// The contents from oldest to newest, the current one in brackets; the
// position is left as it was.
std::string Describe(PageHistory& history) {
  const size_t at = history.position();
  while (history.Back() != nullptr) {
  }
  std::string text;
  for (size_t i = 0; i < history.size(); ++i) {
    const HistoryPage* page = i == 0 ? history.Current() : history.Forward();
    text += i == at ? "[" + page->content + "] " : page->content + " ";
  }
  while (history.position() > at) history.Back();
  return text;
}

TEST(PageHistoryTest, StepsLikeABrowser) {
  PageHistory history;
  EXPECT_EQ(history.Back(), nullptr);
  EXPECT_EQ(history.Current(), nullptr);
  for (const char* page : {"a", "b", "c"}) history.Push(Html(page));
  EXPECT_EQ(Describe(history), "a b [c] ");
  ASSERT_NE(history.Back(), nullptr);
  EXPECT_EQ(history.Back()->content, "a");
  EXPECT_EQ(history.Back(), nullptr);  // stays at the oldest
  EXPECT_EQ(Describe(history), "[a] b c ");
  EXPECT_EQ(history.Forward()->content, "b");
  // The same page again is no new step and keeps the pages ahead.
  history.Push(Html("b"));
  EXPECT_EQ(Describe(history), "a [b] c ");
  // A new page drops them.
  history.Push(Html("d"));
  EXPECT_EQ(Describe(history), "a b [d] ");
  EXPECT_EQ(history.Forward(), nullptr);
  history.ReplaceCurrent(Html("e"));
  EXPECT_EQ(Describe(history), "a b [e] ");
}

TEST(PageHistoryTest, AFailedAddressLeavesAndTheOldestGoBeyondCapacity) {
  PageHistory history;
  history.Push(Html("page"));
  history.Push(Address("http://gone/"));
  history.DropFailedAddress("http://other/");
  EXPECT_EQ(history.size(), 2u);
  history.DropFailedAddress("http://gone/");
  EXPECT_EQ(Describe(history), "[page] ");

  for (size_t i = 0; i < PageHistory::Capacity + 5; ++i) history.Push(Html(std::to_string(i)));
  EXPECT_EQ(history.size(), PageHistory::Capacity);
  EXPECT_EQ(history.Current()->content, std::to_string(PageHistory::Capacity + 4));
}

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/ui";
const std::string kBase = "res:///opt/pellmark/pellmark/130";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class ViewHistoryTest : public ::testing::Test {
 protected:
  ViewHistoryTest()
      : document_(host_),
        frame_(splitter_),
        treeView_(document_, tree_),
        view_(document_, pane_, frame_, host_, "/opt/pellmark/pellmark",
              "http://splash.test/pellmark/zid2_splash.html") {}

  // List, the item's form, then its result for a wrong answer.
  void ListPreviewResult() {
    ASSERT_TRUE(document_.OnOpenDocument(kFixtures + "/quiz.xml"));
    document_.SendInitialUpdate();
    list_ = pane_.shownHtml;
    ASSERT_TRUE(pane_.RaiseBeforeNavigate(kBase + "#colour"));
    preview_ = pane_.shownHtml;
    std::string body = "itemident=colour&wrong=1";
    std::vector<unsigned char> posted(body.begin(), body.end());
    posted.push_back(0);
    ASSERT_TRUE(pane_.RaiseBeforeNavigate(kBase, posted));
    result_ = pane_.shownHtml;
    ASSERT_TRUE(Contains(result_, "SCORE = 0")) << result_;
    pane_.calls.clear();
  }

  RecordingHost host_;
  CPellmarkDoc document_;
  ScriptedSplitterPane splitter_{2};
  CMainFrame frame_;
  MemoryTreePane tree_;
  CCPTreeView treeView_;  // registers before the HTML view, as in the program
  ScriptedBrowserPane pane_;
  CPellmarkView view_;
  std::string list_, preview_, result_;
};

TEST_F(ViewHistoryTest, BackAndForwardShowItemPagesAsTheyWereAndSteerThemAgain) {
  ListPreviewResult();
  view_.GoBack();
  // The form as it was built, then what ticks and fills in the answers
  // sent from it.
  ASSERT_TRUE(pane_.shownHtml.starts_with(preview_)) << pane_.shownHtml;
  EXPECT_TRUE(Contains(pane_.shownHtml.substr(preview_.size()),
                       "<script>(function () {\nvar form = document.forms[0]"))
      << pane_.shownHtml;
  EXPECT_TRUE(Contains(pane_.shownHtml.substr(preview_.size()), "URLSearchParams('itemident=colour"))
      << pane_.shownHtml;
  EXPECT_EQ(document_.GetPageMode(), ItemPreview);
  view_.GoBack();
  EXPECT_EQ(pane_.shownHtml, list_);
  EXPECT_EQ(document_.GetPageMode(), ItemList);
  view_.GoBack();  // nothing before the list of a newly opened file
  EXPECT_EQ(pane_.shownHtml, list_);
  view_.GoForward();
  view_.GoForward();
  // The result as it was shown: nothing was posted or evaluated again.
  EXPECT_EQ(pane_.shownHtml, result_);
  EXPECT_EQ(document_.GetPageMode(), ItemResult);
  EXPECT_EQ(view_.currentItemIdent(), "colour");
  EXPECT_EQ(std::count(pane_.calls.begin(), pane_.calls.end(), "LoadHtml"), 4);

  // Back on the form, it is a form again: a submission evaluates.
  view_.GoBack();
  std::string body = "itemident=colour";
  std::vector<unsigned char> posted(body.begin(), body.end());
  posted.push_back(0);
  ASSERT_TRUE(pane_.RaiseBeforeNavigate(kBase, posted));
  EXPECT_EQ(document_.GetPageMode(), ItemResult);
  view_.GoForward();  // the new result was the last step
  EXPECT_EQ(document_.GetPageMode(), ItemResult);
  view_.GoBack();
  EXPECT_TRUE(pane_.shownHtml.starts_with(preview_)) << pane_.shownHtml;
}

TEST_F(ViewHistoryTest, ReloadOfAResultShowsTheFormAgain) {
  ListPreviewResult();
  view_.Reload();
  EXPECT_EQ(document_.GetPageMode(), ItemPreview);
  EXPECT_TRUE(Contains(pane_.shownHtml, "QTI Item preview")) << pane_.shownHtml;
  EXPECT_FALSE(Contains(pane_.shownHtml, "SCORE")) << pane_.shownHtml;
  // The form took the result's place: back leads to the first form.
  view_.GoBack();
  EXPECT_TRUE(pane_.shownHtml.starts_with(preview_)) << pane_.shownHtml;
  view_.GoBack();
  view_.Reload();
  EXPECT_EQ(pane_.shownHtml, list_);
  EXPECT_EQ(document_.GetPageMode(), ItemList);
}

TEST_F(ViewHistoryTest, PagesThePaneWentToComeBackByNavigation) {
  ListPreviewResult();
  // A link on the result page goes ahead; it is a step once the page shows.
  EXPECT_FALSE(pane_.RaiseBeforeNavigate("http://example.test/a.html"));
  view_.OnNavigateComplete("http://example.test/a.html");
  EXPECT_FALSE(pane_.RaiseBeforeNavigate("http://example.test/b.html"));
  // The failed link's error page is a step: Back returns to the page the
  // link was on, then to the one before.
  EXPECT_TRUE(pane_.RaiseNavigateError("http://example.test/b.html"));
  EXPECT_TRUE(Contains(pane_.shownHtml, "Cannot show http://example.test/b.html"));
  pane_.calls.clear();
  view_.GoBack();
  EXPECT_EQ(pane_.calls, std::vector<std::string>{"Navigate http://example.test/a.html"});
  view_.OnNavigateComplete("http://example.test/a.html");
  view_.GoBack();
  EXPECT_EQ(pane_.shownHtml, result_);
  EXPECT_EQ(document_.GetPageMode(), ItemResult);
  pane_.calls.clear();
  view_.GoForward();
  EXPECT_EQ(pane_.calls, std::vector<std::string>{"Navigate http://example.test/a.html"});
  // Its own arrival is no new step.
  view_.OnNavigateComplete("http://example.test/a.html");
  view_.GoBack();
  EXPECT_EQ(pane_.shownHtml, result_);
  pane_.calls.clear();
  view_.GoForward();
  view_.Reload();
  EXPECT_EQ(pane_.calls, (std::vector<std::string>{"Navigate http://example.test/a.html",
                                                   "Navigate http://example.test/a.html"}));
  view_.GoBack();
  view_.Reload();
  EXPECT_TRUE(Contains(pane_.shownHtml, "QTI Item preview"));
}

TEST_F(ViewHistoryTest, OpeningAnotherFileStartsAfreshAndPackagePagesStep) {
  ListPreviewResult();
  ASSERT_TRUE(document_.OnOpenDocument(kFixtures + "/package.zip"));
  document_.SendInitialUpdate();
  const std::string summary = pane_.shownHtml;
  view_.GoBack();
  EXPECT_EQ(pane_.shownHtml, summary);  // the quiz's pages are gone
  document_.ShowBodyHtml(nullptr, "<p>organization</p>");
  view_.GoBack();
  EXPECT_EQ(pane_.shownHtml, summary);
  EXPECT_EQ(document_.GetPageMode(), BodyHtml);
  view_.GoForward();
  EXPECT_TRUE(Contains(pane_.shownHtml, "<p>organization</p>"));
}

}  // namespace
}  // namespace pellmark
