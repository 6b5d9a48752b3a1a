// The end-to-end tests' fixture: runs the real program under the test's X
// server, driven by a script of steps (see src/gtk/scripted/test_script.h).
#ifndef PELLMARK_TESTS_GUI_GUI_RUN_H_
#define PELLMARK_TESTS_GUI_GUI_RUN_H_

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace pellmark_gui {

inline const std::string kExamples = PELLMARK_EXAMPLES;

struct ProgramRun {
  int status = -1;
  std::string out;  // stdout and stderr together
};

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The rest of the first line of `text` that starts with `prefix`; "" when
// there is none.
inline std::string ValueAfter(const std::string& text, const std::string& prefix) {
  size_t at = text.compare(0, prefix.size(), prefix) == 0 ? 0 : text.find("\n" + prefix);
  if (at == std::string::npos) return "";
  if (text[at] == '\n') ++at;
  const size_t start = at + prefix.size();
  return text.substr(start, text.find('\n', start) - start);
}

// Every line of `out` that starts with `prefix`, one after the other.
inline std::string Lines(const std::string& out, const std::string& prefix) {
  std::string lines;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    if (out.compare(start, prefix.size(), prefix) == 0) {
      lines += out.substr(start, end - start) + "\n";
    }
    start = end + 1;
  }
  return lines;
}

class GuiTest : public ::testing::Test {
 protected:

  // Starts the program on `file` ("" for none) with `steps` as its script.
  ProgramRun RunPellmark(const std::string& file, const std::string& steps,
                  const std::string& environment = "") {
    std::ofstream(folder_ + "/script") << steps;
    std::string command = "cd " + folder_ + " && env " + environment +
                          " XDG_CONFIG_HOME=" + folder_ +
                          "/config PELLMARK_TEST_MESSAGES=1 PELLMARK_TEST_SCRIPT=" + folder_ +
                          "/script timeout 120 " + PELLMARK_EXE;
    if (!file.empty()) command += " '" + file + "'";
    command += " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer;
    size_t got;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), got);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  pellmark::testing_files::ScratchFolder scratch_;
  const std::string folder_ = scratch_.path();
};

}  // namespace pellmark_gui

#endif  // PELLMARK_TESTS_GUI_GUI_RUN_H_
