#include "support/command_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/scratch_folder.h"

namespace pellmark {

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

CommandRun RunCommand(const std::string& command, const std::string& input,
                      const std::string& cwd) {
  // The streams go through files of a folder of this call's own.
  testing_files::ScratchFolder folder;
  const std::string in = folder.Write("in", input);
  const std::string out = folder.path() + "/out";
  const std::string err = folder.path() + "/err";
  // The group lets the command send stderr to stdout with "2>&1".
  const std::string line = "cd " + ShellQuote(cwd) + " && { " + command +
                           "; } <" + ShellQuote(in) + " >" + ShellQuote(out) +
                           " 2>" + ShellQuote(err);
  const int raw = std::system(line.c_str());
  CommandRun run;
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = testing_files::ReadFile(out);
  run.err = testing_files::ReadFile(err);
  return run;
}

}  // namespace pellmark
