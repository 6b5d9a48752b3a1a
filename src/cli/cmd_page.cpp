#include <string>
#include <utility>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "cli/standalone_page.h"
#include "common/host.h"
#include "document/page_builders.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunPage(const std::vector<std::string>& args);

const Command kPage = {
    "page",
    "[--standalone] list FILE | [--standalone] preview FILE IDENT | "
    "[--standalone] result FILE IDENT BODY",
    "print a whole item page of the QTI file FILE as the viewer shows it "
    "(BODY - reads stdin; --standalone inlines the style sheet and logo)",
    RunPage};
const CommandRegistration kRegistration(kPage);

int RunPage(const std::vector<std::string>& allArgs) {
  std::vector<std::string> args = allArgs;
  bool standalone = !args.empty() && args[0] == "--standalone";
  if (standalone) args.erase(args.begin());
  if (args.empty()) return UsageError(kPage);
  const std::string& which = args[0];
  const size_t expected = which == "list"      ? 2
                          : which == "preview" ? 3
                          : which == "result"  ? 4
                                               : 0;
  if (expected == 0 || args.size() != expected) return UsageError(kPage);

  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[1])) return 1;
  std::string page;
  if (which == "list") {
    page = BuildItemListPage(doc);
  } else if (which == "preview") {
    page = BuildItemPreviewPage(doc, args[2]);
  } else {
    // The browser pane ends posted data with a zero byte, which the page
    // builder drops again.
    std::string posted;
    if (!ReadBodyArgument(args[3], &posted)) return 1;
    posted.push_back('\0');
    page = BuildItemResultPage(doc, posted, args[2]);
  }
  return WriteItemPage(std::move(page), standalone);
}

}  // namespace
}  // namespace pellmark::cli
