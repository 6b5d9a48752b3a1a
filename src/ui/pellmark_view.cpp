#include "ui/pellmark_view.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

#include "common/percent_decoding.h"
#include "common/resource_names.h"
#include "form/form_text.h"
#include "lms/lms_registry.h"
#include "platform/resources.h"
#include "document/answer_key_pages.h"
#include "document/page_builders.h"
#include "common/text_encoding.h"
#include "pages/item_list_deferral.h"
#include "pages/page_head.h"
#include "ui/item_link_address.h"
#include "ui/page_file_scope.h"

namespace pellmark {

namespace {

// A script that ticks and fills an item's form with the answers once posted
// from it ("name=value&..." followed by one zero byte); "" for none.
std::string AnswersScript(const std::vector<unsigned char>& posted) {
  std::string body(posted.begin(), posted.end());
  while (!body.empty() && body.back() == '\0') body.pop_back();
  if (body.empty()) return "";
  std::string literal;
  for (unsigned char c : body) {
    if (std::isalnum(c) || c == '%' || c == '+' || c == '=' || c == '&' || c == '.' || c == '_' ||
        c == '-' || c == '*') {
      literal += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      literal += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    }
  }
  return "<script>(function () {\n"
         "var form = document.forms[0]; if (!form) return;\n"
         "new URLSearchParams('" + literal + "').forEach(function (value, name) {\n"
         "  Array.prototype.forEach.call(form.elements, function (field) {\n"
         "    if (field.name !== name) return;\n"
         "    if (field.type === 'radio' || field.type === 'checkbox') {\n"
         "      if (field.value === value) field.checked = true;\n"
         "    } else if (field.tagName === 'SELECT') {\n"
         "      Array.prototype.forEach.call(field.options, function (option) {\n"
         "        if (option.value === value) option.selected = true;\n"
         "      });\n"
         "    } else if (field.type !== 'submit' && field.type !== 'hidden') {\n"
         "      field.value = value;\n"
         "    }\n"
         "  });\n"
         "});\n"
         "})();</script>";
}

}  // namespace

CPellmarkView::CPellmarkView(CPellmarkDoc& document, BrowserPane& pane,
                             CMainFrame& frame, Host& host,
                             std::string modulePath, std::string splashUrl)
    : document_(document),
      pane_(pane),
      frame_(frame),
      host_(host),
      modulePath_(std::move(modulePath)),
      splashUrl_(std::move(splashUrl)) {
  document_.AddView(this);
  pane_.SetListener(this);
}

CPellmarkView::~CPellmarkView() {
  pane_.SetListener(nullptr);
  document_.RemoveView(this);
}

std::string CPellmarkView::ResourceAddress(std::string_view name) const {
  return ResourceUrl(modulePath_, name);
}

void CPellmarkView::OnInitialUpdate() {
  // The pages of the document before are gone; so is going back to them.
  history_.Clear();
  contentOrigin_ = NewContentOrigin();
  ++qtiText_;
  OnUpdate(nullptr);
  if (document_.GetPageMode() != NoPage) return;
  if (pane_.IsOffline()) {
    pane_.Navigate(ResourceAddress(ResourceStartPage));
  } else {
    pane_.Navigate(splashUrl_);
  }
}

void CPellmarkView::OnUpdate(DocumentView* sender) {
  if (sender == this) return;
  frame_.ShowTreePane(document_.IsPackage());
  // Scripts in opened content must not read the user's other files.
  pane_.ConfineFileAccess(PageFileScope());
  switch (document_.GetPageMode()) {
    case NoPage:
      break;
    case Url:
      pane_.Navigate(document_.GetPageUrl());
      break;
    case BodyHtml:
      ShowHtmlText(PageHead(modulePath_) + document_.GetPageHtml() + "</body></html>");
      break;
    case FullHtml:
      ShowHtmlText(document_.GetPageHtml());
      break;
    case ItemListRequested:
      ++qtiText_;
      pane_.Stop();
      ShowItemListPage();
      break;
    case ItemList:
      pane_.Stop();
      ShowItemListPage();
      break;
    case ItemPreviewRequested:
      ++qtiText_;
      pane_.Stop();
      ShowItemPreviewPage(document_.GetRequestedItem());
      break;
    default:
      ShowHtmlText(std::string(MissingPageText));
      break;
  }
}

void CPellmarkView::OnNavigateComplete(const std::string& url) {
  if (!restoredAddress_.empty() && url == restoredAddress_) {
    restoredAddress_.clear();
    return;
  }
  history_.Push(PageNow(HistoryPage::Address, url, ""));
}

void CPellmarkView::OnBeforeNavigate2(const std::string& url,
                                      const std::vector<unsigned char>& postedData,
                                      NavigationStart start, bool& cancel) {
  if (url.size() >= 5) {
    std::string_view tail = std::string_view(url).substr(url.size() - 5);
    if (tail == "#back" || tail == "#list") {
      cancel = true;
      ShowItemListPage();
      return;
    }
  }
  if (ShowsAnswerKeyFor(url)) {
    cancel = true;
    return;
  }
  switch (document_.GetPageMode()) {
    case ItemList: {
      cancel = true;
      size_t hash = url.find('#');
      if (hash == std::string::npos) return;
      if (ShowTestPageFor(std::string_view(url).substr(hash + 1))) return;
      const std::string ident =
          ItemAddressOfFragment(std::string_view(url).substr(hash + 1), document_.GetQtiDocument());
      if (!ident.empty()) ShowItemPreviewPage(ident);
      break;
    }
    case ItemPreview:
      // The form's post or a link the user follows ends the question; a
      // frame of the item's text (an embedded video) loading, or a
      // script, does not.
      if (postedData.empty() && start == NavigationStart::Page) break;
      cancel = true;
      history_.KeepAnswers(postedData);
      ShowItemResultPage(postedData);
      break;
    case TestForm:
      // As on an item's form: the post hands the test in.
      if (postedData.empty() && start == NavigationStart::Page) break;
      cancel = true;
      ShowTestResultPage(postedData);
      break;
    case ItemResult:
      // An adaptive item's result page posts the next attempt; its links
      // work as links.
      if (postedData.empty()) break;
      cancel = true;
      ShowItemResultPage(postedData);
      break;
    case TestResult: {
      const size_t hash = url.find('#');
      if (hash != std::string::npos && ShowTestPageFor(std::string_view(url).substr(hash + 1)))
        cancel = true;
      break;
    }
    case BodyHtml:
      // Web links on the package pages (a cartridge's web link) go to the
      // system's browser when the user follows them; the pane stays on the
      // package. A page's own script hands nothing to the desktop.
      if (start == NavigationStart::User &&
          (url.starts_with("http://") || url.starts_with("https://"))) {
        cancel = true;
        if (!host_.OpenInSystemBrowser(url)) OnNoProgramFor(url);
      }
      break;
    default:
      // The other package pages: links work as links.
      break;
  }
}

void CPellmarkView::OnNavigateError(const std::string& url, NavigationStart start,
                                    bool& cancel) {
  history_.DropFailedAddress(url);
  cancel = true;
  if (url == splashUrl_) {
    pane_.Navigate(ResourceAddress(ResourceStartPage));
    return;
  }
  if (start == NavigationStart::Page) {
    host_.ShowMessage(std::string(NavigateErrorText) + ShownAddress(url), MessageButtons::Ok);
    return;
  }
  if (ShowPackageObject(url)) return;
  ShowErrorPage(url);
}

void CPellmarkView::OnNoProgramFor(const std::string& url) {
  host_.ShowMessage(std::string(NoProgramText) + url, MessageButtons::Ok);
}

std::string CPellmarkView::ShownAddress(const std::string& url) const {
  // A file's address reads as its path does.
  if (url.starts_with("file://")) return "file://" + PercentDecoded(url.substr(7));
  if (!url.starts_with("res:")) return url;
  // A built-in page's address holds the program's path; a relative link
  // on it is shown as written.
  const std::string program = ResourceUrl(modulePath_, "");
  if (url.starts_with(program)) return PercentDecoded(url.substr(program.size()));
  return ResourceNameFromUrl(url);
}

void CPellmarkView::ShowErrorPage(const std::string& url) {
  ShowHtmlText("<html><body><p>Cannot show " + EscapeHtml(ShownAddress(url)) +
               "</p></body></html>");
}

bool CPellmarkView::ShowPackageObject(const std::string& url) {
  if (!document_.IsPackage() || !url.starts_with("file://")) return false;
  const std::string folder = document_.GetContentDirectory() + "/";
  std::string path = PercentDecoded(url.substr(std::string_view("file://").size()));
  path = path.substr(0, path.find_first_of("?#"));
  if (!path.starts_with(folder)) return false;
  const std::string relative = path.substr(folder.size());
  const std::string resolved = ResolvePackagePath(relative);
  // Only a placeholder names an object; a missing file is a failure.
  if (resolved == relative) return false;
  if (resolved.find('/') == std::string::npos && selectObject_ && selectObject_(resolved)) {
    return true;
  }
  ShowHtmlText("<html><body><p>This link leads to " + EscapeHtml(relative) +
               ", which is not in this package.</p></body></html>");
  return true;
}

bool CPellmarkView::ShowHtmlText(const std::string& html) {
  pane_.Stop();
  pane_.ConfineFileAccess(PageFileScope());
  const std::string charset = PageCharset();
  if (!pane_.LoadHtml(html, charset)) return false;
  if (restoring_) return true;
  // An item list is built again when it comes back; it may be large.
  HistoryPage page = PageNow(HistoryPage::Html,
                             document_.GetPageMode() == ItemList ? "" : html, charset);
  if (replacing_) {
    history_.ReplaceCurrent(std::move(page));
  } else {
    history_.Push(std::move(page));
  }
  return true;
}

HistoryPage CPellmarkView::PageNow(HistoryPage::Kind kind, std::string content,
                                   std::string charset) const {
  return HistoryPage{kind,
                     std::move(content),
                     std::move(charset),
                     document_.GetPageMode(),
                     currentItemIdent_,
                     qtiText_,
                     currentNode_ ? currentNode_() : 0,
                     {}};
}

void CPellmarkView::GoBack() {
  if (const HistoryPage* page = history_.Back()) ShowHistoryPage(*page);
}

void CPellmarkView::GoForward() {
  if (const HistoryPage* page = history_.Forward()) ShowHistoryPage(*page);
}

void CPellmarkView::ShowHistoryPage(const HistoryPage& page) {
  const bool itemPage = page.mode == ItemList || page.mode == ItemPreview ||
                        page.mode == ItemResult || page.mode == TestForm ||
                        page.mode == TestResult;
  const bool sameText = page.qtiText == qtiText_;
  // The steering by page mode applies to the QTI text it was made for.
  document_.SetPageMode(itemPage && !sameText ? ItemResult : page.mode);
  currentItemIdent_ = page.itemIdent;
  if (showNode_ && page.treeNode != 0) showNode_(page.treeNode);
  pane_.ConfineFileAccess(PageFileScope());
  if (page.kind == HistoryPage::Address) {
    restoredAddress_ = page.content;
    pane_.Navigate(page.content);
    return;
  }
  restoring_ = true;
  if (page.mode == ItemList && page.content.empty()) {
    if (sameText) {
      ShowItemListPage();
    } else {
      // An item list of a QTI text no longer loaded cannot be built again.
      ShowHtmlText(std::string(MissingPageText));
    }
  } else {
    pane_.Stop();
    std::string html = page.content;
    if (page.mode == ItemPreview && sameText) html += AnswersScript(page.answers);
    pane_.LoadHtml(html, page.charset);
  }
  restoring_ = false;
}

void CPellmarkView::Reload() {
  const HistoryPage* page = history_.Current();
  if (page == nullptr) return;
  if (page->kind == HistoryPage::Address) {
    restoredAddress_ = page->content;
    pane_.Navigate(page->content);
    return;
  }
  const bool sameText = page->qtiText == qtiText_;
  replacing_ = true;
  if ((page->mode == ItemResult || page->mode == ItemPreview) && sameText &&
      !page->itemIdent.empty()) {
    ShowItemPreviewPage(page->itemIdent);
  } else if (page->mode == ItemList && sameText) {
    ShowItemListPage();
  } else {
    const HistoryPage again = *page;
    replacing_ = false;
    ShowHistoryPage(again);
  }
  replacing_ = false;
}

std::string CPellmarkView::PageCharset() const {
  switch (document_.GetPageMode()) {
    case ItemListRequested:
    case ItemPreviewRequested:
    case ItemList:
    case ItemPreview:
    case ItemResult:
    case TestForm:
    case TestResult:
      return PageCharsetForText(document_.GetFileText());
    case FullHtml:
      // A package's listings come from its manifest, whose text is gone.
      if (!document_.IsPackage()) return PageCharsetForText(document_.GetFileText());
      break;
    default:
      break;
  }
  return "UTF-8";
}

ContentScope CPellmarkView::PageFileScope() const {
  return DocumentFileScope(document_, contentOrigin_);
}

void CPellmarkView::ShowItemListPage() {
  ShowHtmlText(WithListRowsDeferred(BuildItemListPage(document_)));
}

void CPellmarkView::ShowItemPreviewPage(const std::string& ident) {
  currentItemIdent_ = ident;
  ShowHtmlText(BuildItemPreviewPage(document_, ident));
}

void CPellmarkView::ShowItemResultPage(const std::vector<unsigned char>& postedData) {
  ShowHtmlText(BuildItemResultPage(document_, postedData, currentItemIdent_));
}

bool CPellmarkView::ShowTestPageFor(std::string_view fragment) {
  std::optional<uint32_t> seed;
  if (!document_.HoldsTest() || !IsTakeTestFragment(fragment, &seed)) return false;
  // A new draw takes a seed of its own; the page shows it, and its result
  // page links to the same draw again.
  if (!seed) seed = std::random_device()() % 1000000000u;
  ShowHtmlText(BuildTestPage(document_, *seed));
  return true;
}

void CPellmarkView::ShowTestResultPage(const std::vector<unsigned char>& postedData) {
  ShowHtmlText(BuildTestResultPage(
      document_, std::string_view(reinterpret_cast<const char*>(postedData.data()),
                                  postedData.size())));
}

bool CPellmarkView::ShowsAnswerKeyFor(const std::string& url) {
  const PageMode mode = document_.GetPageMode();
  if (mode != ItemList && mode != ItemPreview && mode != ItemResult) return false;
  if (url.ends_with(kAnswerKeyLink)) {
    ShowHtmlText(BuildAnswerKeyPage(document_));
    return true;
  }
  if (url.ends_with(kItemKeyLink) && !currentItemIdent_.empty()) {
    ShowHtmlText(BuildItemAnswerKeyPage(document_, currentItemIdent_));
    return true;
  }
  return false;
}

}  // namespace pellmark
