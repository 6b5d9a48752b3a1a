#ifndef PELLMARK_REPORT_CONTENT_REPORT_H_
#define PELLMARK_REPORT_CONTENT_REPORT_H_

#include <string>
#include <vector>

#include "report/item_check.h"

namespace pellmark {

// One QTI text: a loose file, or a QTI resource of a package.
struct QtiCheck {
  std::string path;  // as given, or the resource's href inside a package
  // Why the text could not be used in full (unreadable, not QTI, markup
  // cut off); the items found are checked all the same.
  std::vector<std::string> problems;
  std::vector<ItemCheck> items;
  bool operator==(const QtiCheck&) const = default;
};

// A file that a package resource lists (or opens) and that is not there.
struct MissingResourceFile {
  std::string resource;  // the resource's identifier
  std::string href;      // as written in the manifest
  bool operator==(const MissingResourceFile&) const = default;
};

// A picture or link of a package's own HTML page (or of a page the viewer
// builds from a cartridge resource) that names a file the package lacks.
struct MissingPageReference {
  std::string page;     // the page's href inside the package
  std::string address;  // as written in the page
  bool operator==(const MissingPageReference&) const = default;
};

// An organization item that names a resource the manifest does not hold:
// selecting it in the tree shows nothing.
struct UnresolvedItem {
  std::string item;           // the item's identifier
  std::string identifierref;  // the resource it names
  bool operator==(const UnresolvedItem&) const = default;
};

// Everything the check found in one file or package given by the author.
struct ContentReport {
  std::string path;
  // "QTI file", "package in a directory", "package in a ZIP file" or
  // "unusable".
  std::string kind;
  // Messages the viewer would show on opening, and other reasons the file
  // cannot be used.
  std::vector<std::string> problems;
  std::vector<QtiCheck> documents;
  std::vector<MissingResourceFile> missingResourceFiles;
  std::vector<MissingPageReference> missingPageReferences;
  std::vector<UnresolvedItem> unresolvedItems;
  bool operator==(const ContentReport&) const = default;
};

struct ReportTotals {
  int files = 0;
  int documents = 0;
  int items = 0;
  int responses = 0;
  int notRendered = 0;
  int notices = 0;
  int processingMessages = 0;
  int unevaluable = 0;  // items without resprocessing
  int unmatchedFeedback = 0;
  int missingPictures = 0;
  int missingLinks = 0;
  int missingResourceFiles = 0;
  int missingPageReferences = 0;
  int unresolvedItems = 0;
  int problems = 0;  // of files and of QTI texts
  bool operator==(const ReportTotals&) const = default;
};

// Opens `path` as the viewer would and checks what it holds. A folder is
// taken as the package whose imsmanifest.xml it holds; a ".qti" file is
// QTI text and an ".imscc" file a ZIP package, whatever the viewer's own
// extension rule says. Never fails: whatever goes wrong becomes a problem
// of the report. A ZIP package is extracted into a temporary directory
// that is gone again when this returns.
ContentReport CheckContent(const std::string& path);

ReportTotals TotalsOf(const std::vector<ContentReport>& reports);

// The report for people, one finding a line, totals last.
std::string ReportText(const std::vector<ContentReport>& reports);
// The same as one JSON object {"files": [...], "totals": {...}}; valid
// JSON whatever bytes the content holds.
std::string ReportJson(const std::vector<ContentReport>& reports);

}  // namespace pellmark

#endif  // PELLMARK_REPORT_CONTENT_REPORT_H_
