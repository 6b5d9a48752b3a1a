#include "report/content_report.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "common/text_file.h"
#include "document/path_names.h"
#include "document/pellmark_doc.h"
#include "document/temp_directory.h"
#include "package/content_package.h"
#include "package/node_kind.h"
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
         href.compare(0, 7, "mailto:") == 0;
}

QtiCheck CheckQti(const XmlDocument& qti, const std::string& folder,
                  const std::string& shownPath, Host* host) {
  QtiCheck check;
  check.path = shownPath;
  if (qti.FindNext("questestinterop", -1) == -1)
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
  for (int i = qti.FindNext("item", 0); i != -1; i = qti.FindNext("item", i))
    check.items.push_back(CheckItem(qti, i, folder, host));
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
          !IsExistingFile(LocalPathOf(root, href)))
        report->missingResourceFiles.push_back({resource->Identifier(), href});

    if (resource->Kind() != KindQti || resource->Href().empty()) continue;
    // The viewer joins folder and href as written.
    std::string path = root + "/" + resource->Href();
    if (!qtiDone.insert(path).second || !IsExistingFile(path)) continue;
    std::string text, error;
    if (!ReadTextFile(path, &text, &error)) {
      report->documents.push_back({resource->Href(), {error}, {}});
      continue;
    }
    XmlDocument qti(host);
    qti.Parse(std::move(text));
    report->documents.push_back(
        CheckQti(qti, path.substr(0, path.rfind('/')), resource->Href(), host));
  }
}

void CheckLooseQti(const std::string& path, const std::string& shown,
                   ContentReport* report, CollectingHost* host) {
  std::string text, error;
  if (!ReadTextFile(path, &text, &error)) {
    report->kind = "unusable";
    report->problems.push_back(error);
    return;
  }
  XmlDocument qti(host);
  qti.Parse(std::move(text));
  report->kind = qti.FindNext("questestinterop", -1) == -1 ? "unusable"
                                                           : "QTI file";
  report->documents.push_back(CheckQti(qti, FolderOf(path), shown, host));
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

// The viewer opens ZIP packages by the extension "zip" only; a cartridge
// goes in through a link of that name in a private folder.
void CheckCartridge(const std::string& path, const std::string& shown,
                    ContentReport* report, CollectingHost* host) {
  std::string folder = MakeTemporaryDirectory();
  if (folder.empty()) {
    report->kind = "unusable";
    report->problems.push_back(
        "Unable to create temporary directory. Archive can not be loaded.");
    return;
  }
  std::string link = folder + "/" + FileNameOf(path) + ".zip";
  if (symlink(path.c_str(), link.c_str()) == 0) {
    CheckThroughDocument(link, shown, report, host);
    unlink(link.c_str());
  } else {
    report->kind = "unusable";
    report->problems.push_back("cannot link " + path + " as a ZIP file");
  }
  rmdir(folder.c_str());
}

}  // namespace

ContentReport CheckContent(const std::string& given) {
  ContentReport report;
  report.path = given;
  CollectingHost host;
  std::string path = AbsolutePath(given);
  if (IsFolder(path)) path += "/imsmanifest.xml";
  std::string extension = LowerCaseExtension(path);
  if (extension == "qti") {
    CheckLooseQti(path, given, &report, &host);
  } else if (extension == "imscc") {
    CheckCartridge(path, given, &report, &host);
  } else {
    CheckThroughDocument(path, given, &report, &host);
  }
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
      }
    }
  }
  return totals;
}

}  // namespace pellmark
