#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "common/text_file.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunSource(const std::vector<std::string>& args);

const Command kSource = {
    "source", "FILE",
    "print the source listing page that the viewer shows for FILE's text",
    RunSource};
const CommandRegistration kRegistration(kSource);

int RunSource(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kSource);
  std::string text, error;
  if (!ReadTextFile(args[0], &text, &error)) {
    std::fprintf(stderr, "pellmark-cli: %s\n", error.c_str());
    return 1;
  }
  StderrHost host;
  CPellmarkDoc doc(host);
  doc.ShowSourceText(nullptr, text);
  return WriteStdout(doc.GetPageHtml()) ? 0 : 1;
}

}  // namespace
}  // namespace pellmark::cli
