#include "document/pellmark_doc.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "archive/temp_directory.h"

namespace pellmark {

CPellmarkDoc::CPellmarkDoc(Host& host) : host_(host), qtiDocument(&host) {}

CPellmarkDoc::~CPellmarkDoc() { ReleaseContentDirectory(false); }

bool CPellmarkDoc::OnNewDocument() {
  pathName_.clear();
  title = "Untitled";
  return true;
}

void CPellmarkDoc::OnCloseDocument() {
  ReleaseContentDirectory(true);
  // The framework's part: the document is emptied as if new.
  pathName_.clear();
  title.clear();
  documentKind = NoContent;
  contentDirectory.clear();
  extractedFiles.clear();
  SetFileText("");
  package = ContentPackage();
  pageMode = NoPage;
  pageUrl.clear();
  pageHtml.clear();
  qtiDocument.Parse("");
  itemBaseUrl.clear();
  itemFolder_.clear();
}

void CPellmarkDoc::ReleaseContentDirectory(bool report) {
  if (!ownsContentDirectory_) return;
  ownsContentDirectory_ = false;
  if (contentDirectory.empty()) return;
  RemoveDirectoryTree(contentDirectory);
  if (rmdir(contentDirectory.c_str()) != 0 && report)
    ShowMessage(std::string(kDeleteFailed) + contentDirectory);
}

void CPellmarkDoc::ReplaceContentDirectory(const std::string& directory,
                                           std::vector<std::string> names) {
  ReleaseContentDirectory(true);
  contentDirectory = directory;
  ownsContentDirectory_ = !directory.empty();
  extractedFiles = std::move(names);
}

void CPellmarkDoc::SetExtractProgressCallback(ExtractProgressCallback callback) {
  extractProgress_ = std::move(callback);
}

void CPellmarkDoc::AddView(DocumentView* view) {
  if (view != nullptr && std::find(views_.begin(), views_.end(), view) == views_.end())
    views_.push_back(view);
}

void CPellmarkDoc::RemoveView(DocumentView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void CPellmarkDoc::UpdateAllViews(DocumentView* sender) {
  // A view may register or leave while it updates; the list as it stood
  // when the update began is the one served.
  std::vector<DocumentView*> current = views_;
  for (DocumentView* view : current)
    if (view != sender) view->OnUpdate(sender);
}

void CPellmarkDoc::SendInitialUpdate() {
  std::vector<DocumentView*> current = views_;
  for (DocumentView* view : current) view->OnInitialUpdate();
}

PageMode CPellmarkDoc::SetPageMode(PageMode mode) {
  PageMode previous = pageMode;
  pageMode = mode;
  return previous;
}

void CPellmarkDoc::ShowItemList(DocumentView* sender) {
  ParseFileText();
  RequestItemList(sender);
}

void CPellmarkDoc::ParseFileText() {
  if (fileTextIsQtiText_) return;
  qtiDocument.Parse(std::move(fileText));
  fileText.clear();
  fileTextIsQtiText_ = true;
}

void CPellmarkDoc::SetFileText(std::string text) {
  fileText = std::move(text);
  fileTextIsQtiText_ = false;
}

void CPellmarkDoc::RequestItemList(DocumentView* sender) {
  pageMode = ItemListRequested;
  UpdateAllViews(sender);
}

std::string CPellmarkDoc::GetModulePath() {
  std::vector<char> buffer(PATH_MAX + 1);
  ssize_t length = readlink("/proc/self/exe", buffer.data(), PATH_MAX);
  if (length <= 0) return "";
  return std::string(buffer.data(), static_cast<size_t>(length));
}

void CPellmarkDoc::ShowMessage(std::string_view text) {
  host_.ShowMessage(text, MessageButtons::Ok);
}

}  // namespace pellmark
