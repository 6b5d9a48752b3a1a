#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/command.h"

namespace pellmark::cli {

namespace {
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}
}  // namespace

CommandRegistration::CommandRegistration(const Command& command) {
  Registry().push_back(command);
}

const std::vector<Command>& RegisteredCommands() { return Registry(); }

int UsageError(const Command& command) {
  std::fprintf(stderr, "usage: pellmark-cli %s %s\n", command.name,
               command.usage);
  return 2;
}

namespace {
void PrintHelp(FILE* out) {
  std::vector<Command> commands = RegisteredCommands();
  std::sort(commands.begin(), commands.end(),
            [](const Command& a, const Command& b) {
              return std::strcmp(a.name, b.name) < 0;
            });
  std::fprintf(out, "usage: pellmark-cli COMMAND [ARGS...]\n\ncommands:\n");
  for (const Command& c : commands)
    std::fprintf(out, "  %s %s\n      %s\n", c.name, c.usage, c.summary);
}
}  // namespace

}  // namespace pellmark::cli

int main(int argc, char** argv) {
  using namespace pellmark::cli;
  if (argc < 2) {
    PrintHelp(stderr);
    return 2;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintHelp(stdout);
    return 0;
  }
  for (const Command& c : RegisteredCommands()) {
    if (name == c.name) return c.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "pellmark-cli: unknown command '%s'\n", name.c_str());
  PrintHelp(stderr);
  return 2;
}
