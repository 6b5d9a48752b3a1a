#ifndef PELLMARK_CLI_COMMAND_H_
#define PELLMARK_CLI_COMMAND_H_

#include <string>
#include <vector>

namespace pellmark::cli {

// A subcommand of pellmark-cli. Each one lives in its own cmd_*.cpp and
// registers itself with a static CommandRegistration.
struct Command {
  const char* name;
  const char* usage;    // arguments after the name, for --help
  const char* summary;  // one line for --help
  // Receives the arguments after the subcommand's name; returns the exit
  // status. Wrong arguments: print the usage to stderr and return 2.
  int (*run)(const std::vector<std::string>& args);
};

struct CommandRegistration {
  explicit CommandRegistration(const Command& command);
};

const std::vector<Command>& RegisteredCommands();

// Prints "usage: pellmark-cli NAME USAGE" to stderr and returns 2.
int UsageError(const Command& command);

}  // namespace pellmark::cli

#endif  // PELLMARK_CLI_COMMAND_H_
