#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/folder_file.h"
#include "common/text_file.h"
#include "lms/lms_registry.h"
#include "pages/cartridge_resource_page.h"
#include "common/file_url.h"
#include "pages/page_head.h"
#include "document/pellmark_doc.h"
#include "form/form_text.h"
#include "package/qti_head.h"
#include "package/referenced_parts.h"
#include "document/qti2_item_text.h"

namespace pellmark {

namespace {

// Opening a pipe or a device named by a manifest would block the window
// for good, so only regular files are read.
// A manifest may name any path; only files inside the package folder are
// read, whatever links or ".." steps the path takes on the way.
bool ReadResourceFile(const std::string& folder, const std::string& path,
                      std::string* text, std::string* error) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    *error = "cannot read '" + path + "': This is not a regular file.";
    return false;
  }
  std::string relative;
  if (!PathBelowFolder(folder, path, &relative)) {
    *error = "cannot read '" + path + "': " + std::strerror(ENOENT);
    return false;
  }
  if (ReadQti2ItemText(folder, relative, text)) return true;
  return ReadTextFileInFolder(folder, relative, text, error);
}

// A package page that says why a node's page cannot be shown; "\r\n"
// breaks the line as in a message box.
std::string FailurePage(const std::string& text) {
  std::string html = "<h2>Pellmark</h2><p>";
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    html += EscapeHtml(std::string_view(text).substr(from, at - from)) + "<br>";
  return html + EscapeHtml(std::string_view(text).substr(from)) + "</p>";
}

}  // namespace

std::string CPellmarkDoc::GetSummaryHtml() const {
  std::string html = PageHead(GetModulePath()) + "<body>\n";
  html += "<table width='95%' align='center' border='1'><tr><td>";
  // The title is the file's name, which may hold any character.
  html += "<h2 align='center'>" + EscapeHtml(title) + "</h2>";
  // The counts are written as "%u" writes them: unsigned decimal.
  const std::string organizations = std::to_string(package.organizations.size());
  const std::string resources = std::to_string(package.resources.size());
  if (documentKind == PackageInDirectory) {
    html += "<p>IMS Content Package in a directory structure.</p>";
    html += "<p>Contains " + organizations + " organization(s) and " +
            resources + " resources.</p>";
  } else if (documentKind == PackageInZip) {
    html += "<p>IMS Content Package in a ZIP file.</p>";
    html += "<p>Contains " + organizations + " organization(s), " + resources +
            " resources and " + std::to_string(extractedFiles.size()) +
            " files.</p>";
  }
  if (package.gap == ManifestGap::Organizations)
    html += "<p>The manifest has no organizations: its resources are shown as they are.</p>";
  else if (package.gap == ManifestGap::WholeManifest)
    html += "<p>The ZIP file holds no IMS manifest: its resources are the QTI files in it.</p>";
  html += "</td></tr></table>";
  html += "</body></html>";
  return html;
}

void CPellmarkDoc::ShowBodyHtml(DocumentView* sender, const std::string& html) {
  pageHtml = html;
  pageMode = BodyHtml;
  UpdateAllViews(sender);
}

void CPellmarkDoc::ShowResource(DocumentView* sender,
                                const PackageResource* resource) {
  if (resource != nullptr) {
    const NodeKind kind = resource->Kind();
    const std::string address = contentDirectory + "/" + resource->Href();
    std::string text, error;
    const std::string unread =
        kind == KindQti ? ""
                        : UnreadLmsFormat(FileHeadInFolder(contentDirectory, resource->Href()));
    if (!unread.empty()) {
      // An LMS's own question format, which is not read, is named.
      ShowBodyHtml(sender, FailurePage(unread));
      return;
    }
    if (HasCartridgeResourcePage(resource->type) &&
        ReadResourceFile(contentDirectory, address, &text, &error)) {
      // Shown from its fields: the raw XML would read as words run together.
      pageHtml = CartridgeResourcePage(resource->type, text, &host_);
      pageMode = BodyHtml;
    } else if (kind >= KindWebContent && kind <= KindAccessibility) {
      pageUrl = "file://" + address;
      pageMode = Url;
    } else if (kind == KindQti) {
      // A quiz that its LMS also exported in full (Canvas) shows that copy,
      // which keeps every question.
      const std::string fullCopy = FullQtiCopyHref(contentDirectory, *resource);
      const std::string path =
          fullCopy.empty() ? address : contentDirectory + "/" + fullCopy;
      std::string failure;
      if (!LoadQtiFile(path, &failure)) {
        // The failure takes the place of the page, which would otherwise
        // stay on screen under the newly selected node.
        ShowBodyHtml(sender, FailurePage(failure));
        return;
      }
      ShowItemList(nullptr);
    }
  }
  UpdateAllViews(sender);
}

void CPellmarkDoc::ShowResourceAt(DocumentView* sender, int index) {
  ShowResource(sender, package.ResourceAt(index));
}

void CPellmarkDoc::ShowResourceById(DocumentView* sender,
                                    const std::string& identifier) {
  const PackageResource* resource = package.FindResource(identifier);
  if (resource == nullptr) {
    ShowBodyHtml(sender,
                 FailurePage("The package has no resource " + identifier + "."));
    return;
  }
  ShowResource(sender, resource);
}

void CPellmarkDoc::FindQuestionBanks() {
  questionBanks_ = UnlistedQti(contentDirectory, package);
}

void CPellmarkDoc::ShowQuestionBank(DocumentView* sender, int index) {
  if (index < 0 || static_cast<size_t>(index) >= questionBanks_.size()) return;
  ShowQtiFile(sender, questionBanks_[static_cast<size_t>(index)].href);
}

void CPellmarkDoc::ShowQtiFile(DocumentView* sender, const std::string& href) {
  std::string failure;
  if (!LoadQtiFile(contentDirectory + "/" + href, &failure)) {
    ShowBodyHtml(sender, FailurePage(failure));
    return;
  }
  ShowItemList(nullptr);
  UpdateAllViews(sender);
}

bool CPellmarkDoc::HoldsQtiText(const std::string& href) const {
  return QtiHeadOfFile(contentDirectory, href).isQti;
}

std::vector<BankOutlineEntry> CPellmarkDoc::QtiBankOutline(const std::string& href) const {
  // Most QTI files are quizzes: only a bank is read through.
  if (!IsPackage() || FileHeadInFolder(contentDirectory, href).find("<objectbank") ==
                          std::string::npos)
    return {};
  std::string text, error;
  if (!ReadResourceFile(contentDirectory, contentDirectory + "/" + href, &text, &error)) return {};
  SilentHost quiet;
  XmlDocument bank(&quiet);
  bank.Parse(std::move(text));
  return BankSectionOutline(bank);
}

void CPellmarkDoc::ShowQtiItem(DocumentView* sender, const std::string& href,
                               const std::string& address) {
  std::string failure;
  if (!LoadQtiFile(contentDirectory + "/" + href, &failure)) {
    ShowBodyHtml(sender, FailurePage(failure));
    return;
  }
  ParseFileText();
  requestedItem_ = address;
  pageMode = ItemPreviewRequested;
  UpdateAllViews(sender);
}

bool CPellmarkDoc::LoadQtiFile(const std::string& path, std::string* failure) {
  const size_t slash = path.rfind('/');
  itemBaseUrl =
      slash == std::string::npos ? path : FileUrlOfPath(path.substr(0, slash));
  itemFolder_ = slash == std::string::npos ? std::string() : path.substr(0, slash);
  std::string text, error;
  if (!ReadResourceFile(contentDirectory, path, &text, &error)) {
    ShowMessage("Cannot read the file.\r\n" + error);
    if (failure != nullptr) *failure = "Cannot read the file.\r\n" + error;
    return false;
  }
  // A quiz that references items in other files of its package (D2L's
  // question library, a bank named by ident) is read with those items in
  // place. A section brought in may reference its own file's items in
  // turn, so a few rounds are made.
  std::string relative;
  if (IsPackage() && PathBelowFolder(contentDirectory, path, &relative)) {
    text = WithReferencedItems(contentDirectory, relative, std::move(text));
    std::vector<std::string> qtiFiles;
    for (int i = 0; i < GetPackage().ResourceCount(); ++i) {
      const PackageResource* resource = GetPackage().ResourceAt(i);
      if (resource->Kind() == KindQti) qtiFiles.push_back(resource->Href());
    }
    for (int round = 0; round < 4; ++round) {
      std::string whole = WithPartsOfOtherFiles(contentDirectory, relative, text, qtiFiles);
      if (whole.empty()) break;
      text = std::move(whole);
    }
  }
  SetFileText(std::move(text));
  return true;
}

}  // namespace pellmark
