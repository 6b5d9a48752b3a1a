#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunSummary(const std::vector<std::string>& args);

const Command kSummary = {
    "summary", "PACKAGE",
    "print the summary page of a content package (.zip, .imscc or imsmanifest.xml)",
    RunSummary};
const CommandRegistration kRegistration(kSummary);

int RunSummary(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kSummary);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!doc.OnOpenDocument(args[0])) return 1;
  if (!doc.IsPackage()) {
    std::fprintf(stderr, "pellmark-cli: %s is not a content package\n",
                 args[0].c_str());
    return 1;
  }
  std::string summary = doc.GetSummaryHtml();
  // Closing removes the extracted copy of a ZIP package.
  doc.OnCloseDocument();
  return WriteStdout(summary) ? 0 : 1;
}

}  // namespace
}  // namespace pellmark::cli
