// pellmark-cli evaluate FILE IDENT BODY: the middle part of an item's result
// page for a posted form body, as the viewer builds it, raw on stdout.

#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunEvaluate(const std::vector<std::string>& args);

const Command kEvaluate = {
    "evaluate", "FILE IDENT BODY",
    "print the result content of the item IDENT of the QTI file FILE for "
    "the form body BODY (- reads it from stdin)",
    RunEvaluate};

int RunEvaluate(const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError(kEvaluate);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  std::string body;
  if (!ReadBodyArgument(args[2], &body)) return 1;
  return WriteStdout(doc.GetItemResultHtml(body, args[1])) ? 0 : 1;
}

const CommandRegistration kRegistration(kEvaluate);

}  // namespace
}  // namespace pellmark::cli
