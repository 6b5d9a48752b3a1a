#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "common/text_file.h"
#include "xml/xml_document.h"

namespace pellmark::cli {

namespace {

int RunBlocks(const std::vector<std::string>& args);

const Command kBlocksCommand = {
    "blocks", "FILE",
    "read FILE as the viewer does and print each XML block: kind, depth, "
    "start, length (tab-separated)",
    RunBlocks};

int RunBlocks(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kBlocksCommand);
  std::string text;
  std::string error;
  if (!ReadTextFile(args[0], &text, &error)) {
    std::fprintf(stderr, "pellmark-cli blocks: %s\n", error.c_str());
    return 1;
  }
  XmlDocument document;
  document.Parse(std::move(text));
  std::string out;
  for (const XmlBlock& block : document.blocks()) {
    out += std::to_string(block.kind);
    out += '\t';
    out += std::to_string(block.depth);
    out += '\t';
    out += std::to_string(block.start);
    out += '\t';
    out += std::to_string(block.length);
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

const CommandRegistration kRegistration(kBlocksCommand);

}  // namespace

}  // namespace pellmark::cli
