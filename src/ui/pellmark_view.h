#ifndef PELLMARK_UI_PELLMARK_VIEW_H_
#define PELLMARK_UI_PELLMARK_VIEW_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "document/document_view.h"
#include "document/pellmark_doc.h"
#include "platform/browser_pane.h"
#include "ui/main_frame.h"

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
                        bool& cancel) override {
    OnBeforeNavigate2(url, postedData, cancel);
  }
  void OnNavigateError(const std::string& url, bool& cancel) override;

  void OnBeforeNavigate2(const std::string& url,
                         const std::vector<unsigned char>& postedData,
                         bool& cancel);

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

  // The "res://" address of a built-in resource.
  std::string ResourceAddress(std::string_view name) const;

  const std::string& currentItemIdent() const { return currentItemIdent_; }
  const std::string& splashUrl() const { return splashUrl_; }

  static constexpr std::string_view MissingPageText =
      "<html><body>Something's missing in the code...</body></html>";
  static constexpr std::string_view NavigateErrorText = "Error navigating to \r\n";

 private:
  CPellmarkDoc& document_;
  BrowserPane& pane_;
  CMainFrame& frame_;
  Host& host_;
  std::string modulePath_;
  std::string splashUrl_;
  std::string currentItemIdent_;
};

}  // namespace pellmark

#endif  // PELLMARK_UI_PELLMARK_VIEW_H_
