// pellmark-cli test FILE [--seed N]: the page of the whole test of a QTI
// file, as the viewer builds it; evaluate-test FILE BODY: its result page
// for a posted test body.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "document/page_builders.h"
#include "document/pellmark_doc.h"
#include "pages/test_page.h"

namespace pellmark::cli {
namespace {

int RunTest(const std::vector<std::string>& args);
int RunEvaluateTest(const std::vector<std::string>& args);

const Command kTest = {
    "test", "FILE [--seed N]",
    "print the page of the whole test (assessment or question bank) of the "
    "QTI file FILE, drawn with seed N (a new seed when none is given)",
    RunTest};
const Command kEvaluateTest = {
    "evaluate-test", "FILE BODY",
    "print the result page of the whole test of the QTI file FILE for the "
    "posted form body BODY (- reads it from stdin)",
    RunEvaluateTest};

int RunTest(const std::vector<std::string>& args) {
  if (args.size() != 1 && args.size() != 3) return UsageError(kTest);
  std::optional<uint32_t> seed = std::random_device()() % 1000000000u;
  if (args.size() == 3) {
    seed = ReadTestSeed(args[2]);
    if (args[1] != "--seed" || !seed) return UsageError(kTest);
  }
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  return WriteStdout(BuildTestPage(doc, *seed)) ? 0 : 1;
}

int RunEvaluateTest(const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError(kEvaluateTest);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  std::string posted;
  if (!ReadBodyArgument(args[1], &posted)) return 1;
  // As the browser pane delivers it, ended by a zero byte.
  posted.push_back('\0');
  return WriteStdout(BuildTestResultPage(doc, posted)) ? 0 : 1;
}

const CommandRegistration kTestRegistration(kTest);
const CommandRegistration kEvaluateTestRegistration(kEvaluateTest);

}  // namespace
}  // namespace pellmark::cli
