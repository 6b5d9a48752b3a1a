// pellmark-cli preview FILE IDENT: the middle part of an item's preview page,
// as the viewer builds it, raw on stdout.

#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunPreview(const std::vector<std::string>& args);

const Command kPreview = {
    "preview", "FILE IDENT",
    "print the form content of the item IDENT of the QTI file FILE",
    RunPreview};

int RunPreview(const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError(kPreview);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  return WriteStdout(doc.GetItemPreviewHtml(args[1])) ? 0 : 1;
}

const CommandRegistration kRegistration(kPreview);

}  // namespace
}  // namespace pellmark::cli
