#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"

#ifdef PELLMARK_PRINTS_PDF
#include <gtk/gtk.h>

#include "common/file_url.h"
#include "common/host.h"
#include "document/paper_builder.h"
#include "document/pellmark_doc.h"
#include "gtk/gresource_resources.h"
#include "gtk/pdf_export.h"
#include "pages/item_address.h"
#include "platform/content_files.h"
#include "ui/page_file_scope.h"
#endif

namespace pellmark::cli {
namespace {

int RunPrint(const std::vector<std::string>& args);

const Command kPrint = {
    "print", "[--key] FILE [ADDRESS] OUTPUT.pdf",
    "write the question paper of FILE (or of the item ADDRESS; in a package, of the QTI "
    "resource ADDRESS, an identifier or href) to a PDF file, laid out as the viewer "
    "shows it; needs a display",
    RunPrint};
const CommandRegistration kRegistration(kPrint);

#ifdef PELLMARK_PRINTS_PDF

// Without "." and ".." steps, which the page's addresses lose on the way
// and the content's folder must not keep.
std::string AbsolutePath(const std::string& path) {
  char* canonical = g_canonicalize_filename(path.c_str(), nullptr);
  std::string absolute = canonical;
  g_free(canonical);
  return absolute;
}

// Loads the quiz or bank `address` names in the package `doc` holds: a
// resource's identifier, else a QTI file's href.
bool ShowPackageQti(CPellmarkDoc& doc, const std::string& address) {
  if (doc.GetPackage().FindResource(address) != nullptr) {
    doc.ShowResourceById(nullptr, address);
  } else if (doc.HoldsQtiText(address)) {
    doc.ShowQtiFile(nullptr, address);
  } else {
    std::fprintf(stderr, "pellmark-cli: the package has no QTI resource %s\n", address.c_str());
    return false;
  }
  if (doc.GetPageMode() != ItemListRequested) {
    std::fprintf(stderr, "pellmark-cli: %s is not a QTI resource of the package\n",
                 address.c_str());
    return false;
  }
  return true;
}

// The items to print: all of them (none named), or the one `address` names.
bool ChooseItems(const CPellmarkDoc& doc, const std::string& address,
                 std::vector<ItemAddress>* items) {
  if (address.empty()) return true;
  const int block = FindItemByAddress(doc.GetQtiDocument(), address);
  for (ItemAddress& item : ItemAddresses(doc.GetQtiDocument())) {
    if (item.block == block) {
      items->push_back(std::move(item));
      return true;
    }
  }
  std::fprintf(stderr, "pellmark-cli: the file has no item %s\n", address.c_str());
  return false;
}

int RunPrint(const std::vector<std::string>& allArgs) {
  std::vector<std::string> args = allArgs;
  const bool withKey = !args.empty() && args[0] == "--key";
  if (withKey) args.erase(args.begin());
  if (args.size() != 2 && args.size() != 3) return UsageError(kPrint);
  const std::string& file = args[0];
  const std::string address = args.size() == 3 ? args[1] : "";
  const std::string output = AbsolutePath(args.back());

  // Pictures reach the page on the viewer's own scheme, inside the
  // content's folder only, as in the window.
  SetFileUrlScheme(ContentScheme);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!doc.OnOpenDocument(AbsolutePath(file))) return 1;
  std::vector<ItemAddress> items;
  if (doc.IsPackage()) {
    if (address.empty()) {
      std::fprintf(stderr, "pellmark-cli: %s is a package: name the QTI resource to print\n",
                   file.c_str());
      return 2;
    }
    if (!ShowPackageQti(doc, address)) return 1;
  } else if (doc.GetDocumentKind() != QtiFile) {
    std::fprintf(stderr, "pellmark-cli: %s is neither a QTI file nor a package\n", file.c_str());
    return 1;
  } else if (!ChooseItems(doc, address, &items)) {
    return 1;
  }

  const BuiltPaper paper = BuildQuestionPaper(doc, items, withKey);
  if (!paper.failure.empty()) {
    std::fprintf(stderr, "pellmark-cli: %s\n", paper.failure.c_str());
    return 1;
  }
  // The pages are laid out by the viewer's own web engine, which needs a
  // display even though it shows nothing.
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr,
                 "pellmark-cli: print needs a display to lay out the pages (set DISPLAY, or "
                 "run it under xvfb-run)\n");
    return 1;
  }
  PrintedPage page{paper.html, paper.charset, DocumentFileScope(doc, NewContentOrigin())};
  std::string error;
  if (!ExportPdf(*CreateBuiltInResources(), CPellmarkDoc::GetModulePath(), page, output,
                 &error)) {
    std::fprintf(stderr, "pellmark-cli: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

#else

int RunPrint(const std::vector<std::string>&) {
  std::fprintf(stderr,
               "pellmark-cli: print is not available in this build (it needs the viewer, "
               "built with PELLMARK_BUILD_GUI=ON)\n");
  return 1;
}

#endif

}  // namespace
}  // namespace pellmark::cli
