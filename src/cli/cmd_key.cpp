#include <string>
#include <utility>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "cli/standalone_page.h"
#include "common/host.h"
#include "document/answer_key_pages.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunKey(const std::vector<std::string>& args);

const Command kKey = {
    "key", "[--standalone] FILE [ADDRESS]",
    "print the answer key page of the QTI file FILE, or of its item ADDRESS "
    "(--standalone inlines the style sheet and logo)",
    RunKey};
const CommandRegistration kRegistration(kKey);

int RunKey(const std::vector<std::string>& allArgs) {
  std::vector<std::string> args = allArgs;
  const bool standalone = !args.empty() && args[0] == "--standalone";
  if (standalone) args.erase(args.begin());
  if (args.empty() || args.size() > 2) return UsageError(kKey);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  std::string page =
      args.size() == 1 ? BuildAnswerKeyPage(doc) : BuildItemAnswerKeyPage(doc, args[1]);
  return WriteItemPage(std::move(page), standalone);
}

}  // namespace
}  // namespace pellmark::cli
