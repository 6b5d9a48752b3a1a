#ifndef PELLMARK_UI_PELLMARK_VIEW_H_
#define PELLMARK_UI_PELLMARK_VIEW_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/host.h"
#include "document/document_view.h"
#include "document/pellmark_doc.h"
#include "platform/browser_pane.h"
#include "ui/main_frame.h"
#include "ui/page_history.h"

namespace pellmark {

// The splash page's path is fixed; its host is a setting. The default host
// is the machine itself, so that without a web server (or without a
// network) the navigation fails at once and the built-in page shows.
inline constexpr std::string_view SplashUrlPath = "/pellmark/zid2_splash.html";
inline constexpr std::string_view DefaultSplashUrl =
    "http://localhost/pellmark/zid2_splash.html";

// The right-hand pane: shows every page in the browser pane and steers the
// item pages through the browser's navigation events.
//
// It registers itself with the document and the pane and unregisters when
// destroyed; document, pane, frame and host must outlive it.
class CPellmarkView final : public DocumentView, public BrowserPaneListener {
 public:
  CPellmarkView(CPellmarkDoc& document, BrowserPane& pane, CMainFrame& frame,
                Host& host, std::string modulePath, std::string splashUrl);
  ~CPellmarkView() override;
  CPellmarkView(const CPellmarkView&) = delete;
  CPellmarkView& operator=(const CPellmarkView&) = delete;

  // DocumentView.
  void OnInitialUpdate() override;
  void OnUpdate(DocumentView* sender) override;

  // BrowserPaneListener.
  void OnBeforeNavigate(const std::string& url,
                        const std::vector<unsigned char>& postedData,
                        NavigationStart start, bool& cancel) override {
    OnBeforeNavigate2(url, postedData, start, cancel);
  }
  // A page the pane went to is a new step in the history.
  void OnNavigateComplete(const std::string& url) override;
  // A failure the user caused (a link, a tree node's page) takes the
  // page's place as a step of its own, so Back returns to the page it left;
  // one a page caused alone (a script, a frame) leaves the page as it was
  // and is told in a message.
  void OnNavigateError(const std::string& url, NavigationStart start, bool& cancel) override;
  void OnNoProgramFor(const std::string& url) override;

  void OnBeforeNavigate2(const std::string& url,
                         const std::vector<unsigned char>& postedData,
                         NavigationStart start, bool& cancel);

  // Loads `html` into the pane without changing its address, in the
  // charset of the file the page is built from (PageCharset). False when
  // the pane would not take it; what was shown stays.
  bool ShowHtmlText(const std::string& html);

  // The encoding of the pages built now: the current QTI file's (or, for a
  // source listing of a file that is neither QTI nor a manifest, that
  // file's) own encoding, so that its text shows right and typed answers
  // post in the bytes its conditions compare against; UTF-8 otherwise.
  std::string PageCharset() const;

  // The files that pages may load: the package's or the QTI file's folder
  // (none when neither is loaded), and for a QTI file the pictures and
  // media of the folder above it too.
  ContentScope PageFileScope() const;

  void ShowItemListPage();
  void ShowItemPreviewPage(const std::string& ident);
  void ShowItemResultPage(const std::vector<unsigned char>& postedData);
  // The whole test's form when `fragment` is a link that takes it (see
  // IsTakeTestFragment); false, showing nothing, otherwise.
  bool ShowTestPageFor(std::string_view fragment);
  void ShowTestResultPage(const std::vector<unsigned char>& postedData);
  // On an item page, a link to the answer key (kAnswerKeyLink, or
  // kItemKeyLink for the item previewed last) shows that key page; returns
  // whether `url` was such a link.
  bool ShowsAnswerKeyFor(const std::string& url);

  // Back and Forward through the pages shown since the document was
  // opened: each comes back as it was shown (a result page is not
  // evaluated again) with the page mode that steers its links and forms.
  // An item page built from a QTI text other than the current one (another
  // QTI resource of the package was shown since) comes back read-only: its
  // links work as links and nothing is evaluated against the wrong item.
  // Nothing happens at either end.
  void GoBack();
  void GoForward();
  // Shows the page again. On an item's result page or form: the item's
  // form afresh, nothing posted; on an item list: the list; an address is
  // gone to again.
  void Reload();
  const PageHistory& history() const { return history_; }

  // The "res://" address of a built-in resource.
  std::string ResourceAddress(std::string_view name) const;

  const std::string& currentItemIdent() const { return currentItemIdent_; }
  const std::string& splashUrl() const { return splashUrl_; }

  static constexpr std::string_view MissingPageText =
      "<html><body>Something's missing in the code...</body></html>";
  static constexpr std::string_view NavigateErrorText = "Error navigating to \r\n";
  static constexpr std::string_view NoProgramText =
      "No program on this computer opens this address (a web browser or a mail "
      "program needs to be installed):\r\n";

  // Goes to what a link to `url` names in the open package when it names
  // no file: an object of an LMS's course (a Canvas assignment, quiz,
  // topic or module) is shown as its resource or item node is. True when
  // the link was taken care of so: the object's page, or a page saying it
  // is not in this package.
  bool ShowPackageObject(const std::string& url);
  // Selects the tree node of the resource or item `identifier` (which
  // shows its page); false when there is none. Set by the application.
  void SetObjectSelector(std::function<bool(const std::string&)> select) {
    selectObject_ = std::move(select);
  }
  // How the tree follows Back and Forward: `current` names the node shown
  // now, `show` selects one again without showing its page afresh.
  void SetTreeFollower(std::function<uint64_t()> current, std::function<void(uint64_t)> show) {
    currentNode_ = std::move(current);
    showNode_ = std::move(show);
  }
  // The address as a page may show it: a built-in page's by its name, never
  // by the program's own path.
  std::string ShownAddress(const std::string& url) const;

 private:
  CPellmarkDoc& document_;
  BrowserPane& pane_;
  CMainFrame& frame_;
  Host& host_;
  std::string modulePath_;
  std::string splashUrl_;
  std::string currentItemIdent_;
  // The origin of the open document's files in the pane (NewContentOrigin).
  std::string contentOrigin_ = NewContentOrigin();

  void ShowHistoryPage(const HistoryPage& page);
  HistoryPage PageNow(HistoryPage::Kind kind, std::string content,
                      std::string charset) const;
  PageHistory history_;
  // Counts the QTI texts parsed, so that item pages know which one they
  // were built from.
  int qtiText_ = 0;
  // Set while a page from the history (or a reload) is being shown: it is
  // not a new step.
  bool restoring_ = false;
  bool replacing_ = false;
  // The address a history step went to; its before-navigate event is no
  // new step either.
  std::string restoredAddress_;
  std::function<bool(const std::string&)> selectObject_;
  std::function<uint64_t()> currentNode_;
  std::function<void(uint64_t)> showNode_;
  void ShowErrorPage(const std::string& url);
};

}  // namespace pellmark

#endif  // PELLMARK_UI_PELLMARK_VIEW_H_
