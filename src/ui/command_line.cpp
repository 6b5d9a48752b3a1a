/*
 * Reads the arguments in order into at most one file name, returning at the first unknown option
 * or second file with error set; no arguments leaves both fields empty.
 */
#include "ui/command_line.h"

namespace pellmark {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  bool optionsEnded = false;
  int files = 0;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-" is too short to be an option and is taken as a file name.
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      result.error = "unknown option " + arg;
      return result;
    }
    if (++files > 1) {
      result.error = "at most one file can be opened";
      return result;
    }
    result.file = arg;
  }
  return result;
}

}  // namespace pellmark
