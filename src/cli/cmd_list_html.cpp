#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunListHtml(const std::vector<std::string>& args);

const Command kListHtml = {"list-html", "FILE",
                           "print the item links of the QTI file FILE",
                           RunListHtml};
const CommandRegistration kRegistration(kListHtml);

int RunListHtml(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kListHtml);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  return WriteStdout(doc.GetItemListHtml()) ? 0 : 1;
}

}  // namespace
}  // namespace pellmark::cli
