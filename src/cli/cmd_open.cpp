#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "common/host.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {

namespace {

// Opens the file as the viewer would, prints what the document holds, and
// closes it again so that no temporary directory is left behind.
int RunOpen(const std::vector<std::string>& args);

const Command kOpen = {
    "open", "FILE",
    "open a .xml, .qti, .zip or .imscc file as the viewer does and print what it holds",
    RunOpen};
const CommandRegistration kRegistration(kOpen);

int RunOpen(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kOpen);
  StderrHost host;
  CPellmarkDoc doc(host);
  bool opened = doc.OnOpenDocument(args[0]);
  const ContentPackage& package = doc.GetPackage();
  std::printf("documentKind: %d\n", static_cast<int>(doc.GetDocumentKind()));
  std::printf("pageMode: %d\n", static_cast<int>(doc.GetPageMode()));
  std::printf("organizations: %d\n", package.OrganizationCount());
  std::printf("resources: %d\n", package.ResourceCount());
  std::printf("extractedFiles: %zu\n", doc.GetExtractedFiles().size());
  doc.OnCloseDocument();
  // A file that opened only with a complaint (no temporary directory, no
  // manifest...) did not open as it should.
  return opened && host.shown() == 0 ? 0 : 1;
}

}  // namespace

}  // namespace pellmark::cli
