// Building the package tree from large manifests, against a pane that only
// stores its nodes, so the figures are the tree view's own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/host.h"
#include "document/pellmark_doc.h"
#include "ui/ccp_tree_view.h"
#include "ui/memory_tree_pane.h"

namespace pellmark {
namespace {

// A manifest of `resources` resources of three files and one dependency
// each, and one organization whose items nest four deep.
std::string WriteManifest(int resources) {
  char folder[] = "/tmp/tree_benchXXXXXX";
  if (mkdtemp(folder) == nullptr) return "";
  std::string path = std::string(folder) + "/imsmanifest.xml";
  std::ofstream out(path);
  out << "<manifest identifier='M'><metadata>m</metadata><organizations>"
         "<organization identifier='O'><title>Course</title>";
  for (int i = 0; i < resources / 4; ++i) {
    out << "<item identifier='I" << i << "'><item identifier='J" << i
        << "'><item identifier='K" << i << "'><item identifier='L" << i
        << "' identifierref='R" << i << "'/></item></item></item>";
  }
  out << "</organization></organizations><resources>";
  for (int i = 0; i < resources; ++i) {
    out << "<resource identifier='R" << i << "' type='webcontent' href='p" << i
        << ".html'><file href='p" << i << ".html'><metadata>f</metadata></file><file href='i" << i
        << ".png'/><file href='s" << i << ".css'/><dependency identifierref='R0'/></resource>";
  }
  out << "</resources></manifest>";
  return path;
}

void BM_BuildTree(benchmark::State& state) {
  std::string manifest = WriteManifest(static_cast<int>(state.range(0)));
  StderrHost host;
  CPellmarkDoc document(host);
  if (manifest.empty() || !document.OnOpenDocument(manifest)) {
    state.SkipWithError("cannot write or open the manifest");
    return;
  }
  MemoryTreePane pane;
  CCPTreeView tree(document, pane);
  for (auto _ : state) tree.BuildTree();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pane.nodes.size()));
  state.counters["nodes"] = static_cast<double>(pane.nodes.size());
  std::filesystem::remove_all(std::filesystem::path(manifest).parent_path());
}
BENCHMARK(BM_BuildTree)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Selecting the deepest item walks up to its organization.
void BM_SelectDeepItem(benchmark::State& state) {
  std::string manifest = WriteManifest(4000);
  StderrHost host;
  CPellmarkDoc document(host);
  if (manifest.empty() || !document.OnOpenDocument(manifest)) {
    state.SkipWithError("cannot write or open the manifest");
    return;
  }
  MemoryTreePane pane;
  CCPTreeView tree(document, pane);
  tree.BuildTree();
  TreeNode deepest = NoTreeNode;
  for (TreeNode node = 1; node <= pane.nodes.size(); ++node) {
    if (tree.GetNodeType(node) == NodeLinkedItem) {
      deepest = node;
      break;
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(tree.GetItemForNode(deepest));
  std::filesystem::remove_all(std::filesystem::path(manifest).parent_path());
}
BENCHMARK(BM_SelectDeepItem);

}  // namespace
}  // namespace pellmark

BENCHMARK_MAIN();
