#include "report/content_report.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "lms/lms_registry.h"
#include "pages/cartridge_resource_page.h"
#include "pages/item_list.h"
#include "common/path_names.h"
#include "document/qti_text.h"
#include "document/pellmark_doc.h"
#include "package/content_package.h"
#include "package/node_kind.h"
#include "report/html_references.h"
#include "report/local_reference.h"

namespace pellmark {

namespace {

// Keeps the messages the viewer would show in boxes, one line each.
class CollectingHost final : public Host {
 public:
  MessageAnswer ShowMessage(std::string_view text, MessageButtons) override {
    std::string line;
    line.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        line += ' ';
        ++i;
      } else {
        line += text[i];
      }
    }
    messages.push_back(std::move(line));
    return MessageAnswer::Ok;
  }
  std::vector<std::string> messages;
};

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsWebAddress(const std::string& href) {
  return href.find("://") != std::string::npos ||
         href.starts_with("mailto:");
}

QtiCheck CheckQti(const XmlDocument& qti, const std::string& folder,
                  const std::string& shownPath, Host* host,
                  const std::string& packageRoot = "") {
  QtiCheck check;
  check.path = shownPath;
  if (!IsQtiText(qti))
    check.problems.push_back(
        "no questestinterop element: this is not QTI text the viewer knows");
  for (int i = 0; i < qti.BlockCount(); ++i) {
    int32_t kind = qti.blocks()[static_cast<size_t>(i)].kind;
    if (kind == Unterminated || kind == TruncatedTag) {
      check.problems.push_back(
          "the markup is cut off, or stray text follows it, at byte " +
          std::to_string(qti.blocks()[static_cast<size_t>(i)].start));
      break;
    }
  }
  // Every element named item, in document order, as the item list shows.
  for (int i : ListedItems(qti))
    check.items.push_back(CheckItem(qti, i, folder, host, packageRoot));
  return check;
}

void CheckItemReferences(const ContentPackage& package, ContentReport* report) {
  std::vector<const PackageItem*> pending;
  for (int o = package.OrganizationCount() - 1; o >= 0; --o)
    pending.push_back(package.OrganizationAt(o));
  while (!pending.empty()) {
    const PackageItem* item = pending.back();
    pending.pop_back();
    if (!item->IdentifierRef().empty() &&
        package.FindResource(item->IdentifierRef()) == nullptr)
      report->unresolvedItems.push_back({item->identifier, item->IdentifierRef()});
    for (int c = item->ChildCount() - 1; c >= 0; --c)
      pending.push_back(item->ChildAt(c));
  }
}

void CheckQtiFileOfPackage(const std::string& root, const std::string& href,
                           ContentReport* report, Host* host) {
  const std::string path = root + "/" + href;
  std::string text, error;
  if (!ReadPackageFile(root, path, &text, &error)) {
    report->documents.push_back({href, {error}, {}});
    return;
  }
  XmlDocument qti(host);
  qti.Parse(std::move(text));
  report->documents.push_back(
      CheckQti(qti, path.substr(0, path.rfind('/')), href, host, root));
}

// The full copies of quizzes and the question banks that LMSs keep beside
// the manifest: QTI text the viewer shows though the manifest does not call
// it QTI.
void CheckUnlistedQti(const CPellmarkDoc& doc, std::set<std::string>* done,
                       ContentReport* report, Host* host) {
  const std::string& root = doc.GetContentDirectory();
  std::vector<std::string> hrefs;
  for (const PackageResource& resource : doc.GetPackage().resources) {
    if (resource.Kind() != KindQti) continue;
    const std::string href = FullQtiCopyHref(root, resource);
    if (!href.empty()) hrefs.push_back(href);
  }
  for (const UnlistedQtiFile& bank : doc.GetQuestionBanks()) hrefs.push_back(bank.href);
  for (const std::string& href : hrefs)
    if (done->insert(root + "/" + href).second)
      CheckQtiFileOfPackage(root, href, report, host);
}

void AddMissingReferences(const std::string& root, const std::string& page,
                          const std::string& html, ContentReport* report) {
  const size_t slash = page.rfind('/');
  const std::string folder =
      slash == std::string::npos ? root : root + "/" + page.substr(0, slash);
  for (const HtmlReference& reference : HtmlReferences(html)) {
    if (!IsLocalAddress(reference.address) ||
        IsPackageFile(root, PackagePathOf(root, folder, reference.address)))
      continue;
    MissingPageReference missing{page, reference.address};
    if (std::find(report->missingPageReferences.begin(),
                  report->missingPageReferences.end(),
                  missing) == report->missingPageReferences.end())
      report->missingPageReferences.push_back(std::move(missing));
  }
}

// The package's HTML files, and the pages the viewer builds from
// discussion topics and assignments, checked for pictures and links.
void CheckPages(const CPellmarkDoc& doc, ContentReport* report, Host* host) {
  const std::string& root = doc.GetContentDirectory();
  std::set<std::string> done;
  for (const PackageResource& resource : doc.GetPackage().resources) {
    std::vector<std::string> pages;
    if (HasCartridgeResourcePage(resource.type)) {
      pages.push_back(resource.Href());
    } else {
      for (int f = 0; f < resource.FileCount(); ++f)
        if (resource.FileKind(f) == KindHtmlFile) pages.push_back(resource.FileHref(f));
    }
    for (const std::string& page : pages) {
      if (page.empty() || IsWebAddress(page) || !done.insert(page).second) continue;
      std::string text, error;
      if (!ReadPackageFile(root, LocalPathOf(root, page), &text, &error)) continue;
      const std::string html = HasCartridgeResourcePage(resource.type)
                                   ? CartridgeResourcePage(resource.type, text, host)
                                   : text;
      AddMissingReferences(root, page, html, report);
    }
  }
}

void CheckPackage(const CPellmarkDoc& doc, ContentReport* report,
                  CollectingHost* host) {
  const ContentPackage& package = doc.GetPackage();
  CheckItemReferences(package, report);
  const std::string& root = doc.GetContentDirectory();
  std::set<std::string> qtiDone;
  for (int r = 0; r < package.ResourceCount(); ++r) {
    const PackageResource* resource = package.ResourceAt(r);
    std::vector<std::string> hrefs;
    if (!resource->Href().empty()) hrefs.push_back(resource->Href());
    for (int f = 0; f < resource->FileCount(); ++f)
      if (std::find(hrefs.begin(), hrefs.end(), resource->FileHref(f)) ==
          hrefs.end())
        hrefs.push_back(resource->FileHref(f));
    for (const std::string& href : hrefs)
      if (!href.empty() && !IsWebAddress(href) &&
          !IsPackageFile(root, LocalPathOf(root, href)))
        report->missingResourceFiles.push_back({resource->Identifier(), href});

    if (resource->Kind() != KindQti || resource->Href().empty()) continue;
    // The viewer joins folder and href as written, and opens the file only
    // inside the package folder.
    std::string path = root + "/" + resource->Href();
    if (!qtiDone.insert(path).second || !IsPackageFile(root, path)) continue;
    CheckQtiFileOfPackage(root, resource->Href(), report, host);
  }
  CheckUnlistedQti(doc, &qtiDone, report, host);
  CheckPages(doc, report, host);
}

void CheckThroughDocument(const std::string& path, const std::string& shown,
                          ContentReport* report, CollectingHost* host) {
  CPellmarkDoc doc(*host);
  bool opened = doc.OnOpenDocument(path);
  report->problems = host->messages;
  host->messages.clear();
  if (!opened) {
    report->kind = "unusable";
    return;
  }
  switch (doc.GetDocumentKind()) {
    case QtiFile:
      report->kind = "QTI file";
      report->documents.push_back(CheckQti(doc.GetQtiDocument(),
                                           doc.GetContentDirectory(), shown,
                                           host));
      break;
    case PackageInDirectory:
    case PackageInZip:
      report->kind = doc.GetDocumentKind() == PackageInZip
                         ? "package in a ZIP file"
                         : "package in a directory";
      CheckPackage(doc, report, host);
      break;
    default:
      report->kind = "unusable";
      if (report->problems.empty())
        report->problems.push_back(
            "neither a QTI file nor a package manifest: the viewer shows it "
            "as source text");
  }
  // Messages raised while checking (the XML reader's) belong to the file.
  report->problems.insert(report->problems.end(), host->messages.begin(),
                          host->messages.end());
  host->messages.clear();
}

}  // namespace

ContentReport CheckContent(const std::string& given) {
  ContentReport report;
  report.path = given;
  CollectingHost host;
  std::string path = AbsolutePath(given);
  if (IsFolder(path)) path += "/imsmanifest.xml";
  CheckThroughDocument(path, given, &report, &host);
  report.problems.insert(report.problems.end(), host.messages.begin(),
                         host.messages.end());
  return report;
}

ReportTotals TotalsOf(const std::vector<ContentReport>& reports) {
  ReportTotals totals;
  for (const ContentReport& report : reports) {
    ++totals.files;
    totals.problems += static_cast<int>(report.problems.size());
    totals.missingResourceFiles +=
        static_cast<int>(report.missingResourceFiles.size());
    totals.missingPageReferences +=
        static_cast<int>(report.missingPageReferences.size());
    totals.unresolvedItems += static_cast<int>(report.unresolvedItems.size());
    for (const QtiCheck& qti : report.documents) {
      ++totals.documents;
      totals.problems += static_cast<int>(qti.problems.size());
      for (const ItemCheck& item : qti.items) {
        ++totals.items;
        totals.responses += static_cast<int>(item.responses.size());
        for (const ResponseCheck& response : item.responses)
          if (!response.rendered) ++totals.notRendered;
        totals.notices += static_cast<int>(item.notices.size());
        totals.processingMessages +=
            static_cast<int>(item.processingMessages.size());
        if (!item.evaluable) ++totals.unevaluable;
        totals.unmatchedFeedback +=
            static_cast<int>(item.unmatchedFeedback.size());
        totals.missingPictures += static_cast<int>(item.missingPictures.size());
        totals.missingLinks += static_cast<int>(item.missingLinks.size());
      }
    }
  }
  return totals;
}

}  // namespace pellmark
