#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "common/host.h"
#include "document/pellmark_doc.h"
#include "ui/ccp_tree_view.h"
#include "ui/memory_tree_pane.h"
#include "ui/tree_node_data.h"

namespace pellmark::cli {

namespace {

int RunTree(const std::vector<std::string>& args);

const Command kTree = {
    "tree", "PACKAGE",
    "open a .zip package or an imsmanifest.xml and print the package tree: "
    "per node its depth as indent, picture, type, index and text",
    RunTree};
const CommandRegistration kRegistration(kTree);

int RunTree(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kTree);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!doc.OnOpenDocument(args[0])) return 1;
  MemoryTreePane pane;
  // Pictures are printed as numbers; there is no strip to cut.
  pane.hasImageStrip = false;
  {
    CCPTreeView view(doc, pane);
    doc.SendInitialUpdate();
  }
  if (!doc.IsPackage()) {
    std::fprintf(stderr, "pellmark-cli tree: %s is not a content package\n",
                 args[0].c_str());
    doc.OnCloseDocument();
    return 1;
  }
  for (const auto& [handle, node] : pane.nodes) {
    std::string line(static_cast<size_t>(node.depth) * 2, ' ');
    line += std::to_string(node.picture) + " " +
            std::to_string(NodeTypeOf(node.data)) + " " +
            std::to_string(NodeIndexOf(node.data)) + " " + node.text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  doc.OnCloseDocument();
  return 0;
}

}  // namespace

}  // namespace pellmark::cli
