#ifndef PELLMARK_TESTS_SUPPORT_SHELL_RUN_H_
#define PELLMARK_TESTS_SUPPORT_SHELL_RUN_H_

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace pellmark {

struct ShellRun {
  int status;          // exit status, -1 when the command did not exit
  std::string output;  // what it wrote to stdout (add 2>&1 for stderr too)
};

// Runs `command` through the shell and collects its standard output.
inline ShellRun RunShell(const std::string& command) {
  ShellRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.output.append(buffer, got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace pellmark

#endif  // PELLMARK_TESTS_SUPPORT_SHELL_RUN_H_
