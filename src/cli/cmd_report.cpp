// pellmark-cli report [--json] FILE|PACKAGE...: what an author should fix
// before uploading QTI files or content packages.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "report/content_report.h"

namespace pellmark::cli {
namespace {

int RunReport(const std::vector<std::string>& args);

const Command kReport = {
    "report", "[--json] FILE|PACKAGE...",
    "check QTI files and content packages: responses the viewer cannot "
    "render, notices, processing messages, missing feedback, pictures and "
    "files",
    RunReport};

int RunReport(const std::vector<std::string>& args) {
  bool json = false;
  std::vector<std::string> paths;
  for (const std::string& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError(kReport);
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.empty()) return UsageError(kReport);

  // A file that cannot be used is a finding like any other: the run goes
  // on and the status stays 0.
  std::vector<ContentReport> reports;
  for (const std::string& path : paths) reports.push_back(CheckContent(path));
  std::string out = json ? ReportJson(reports) : ReportText(reports);
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}

const CommandRegistration kRegistration(kReport);

}  // namespace
}  // namespace pellmark::cli
