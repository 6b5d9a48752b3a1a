#ifndef PELLMARK_UI_COMMAND_LINE_H_
#define PELLMARK_UI_COMMAND_LINE_H_

#include <string>
#include <vector>

namespace pellmark {

// What the program was asked to do at start: open at most one file.
struct CommandLine {
  std::string file;   // "" for none
  std::string error;  // not empty when the arguments cannot be used
};

// `args` are the arguments after the program's name. "--" ends the options,
// so a file named "-x" can still be given.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

inline constexpr const char* CommandLineUsage = "usage: pellmark [FILE]";

}  // namespace pellmark

#endif  // PELLMARK_UI_COMMAND_LINE_H_
