#ifndef PELLMARK_TESTS_SUPPORT_COMMAND_RUN_H_
#define PELLMARK_TESTS_SUPPORT_COMMAND_RUN_H_

#include <string>

namespace pellmark {

struct CommandRun {
  int status = -1;  // exit status, -1 when the command did not exit
  std::string out;  // what it wrote to stdout
  std::string err;  // what it wrote to stderr (empty when the command sends it
                    // elsewhere)
};

// Runs `command` through the shell from the folder `cwd` with `input` on its
// standard input and collects its exit status and both output streams.
// Calls may run side by side, in one process or several.
CommandRun RunCommand(const std::string& command, const std::string& input = "",
                      const std::string& cwd = ".");

// `text` in single quotes for the shell, its own single quotes escaped.
std::string ShellQuote(const std::string& text);

}  // namespace pellmark

#endif  // PELLMARK_TESTS_SUPPORT_COMMAND_RUN_H_
