// Records the preview page and two result pages (nothing posted, and the
// simplest answer a person can give) of every item of our own LMS fixtures
// and, when the corpus of real exports is present, of every corpus item, as
// one line per item with a hash of each page. A change in any page shows as
// a row naming the file and the item, so that each change can be checked
// against what was meant to change.
//
// PELLMARK_REWRITE_SNAPSHOT=1 writes the snapshot files anew instead of
// comparing.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/corpus_texts.h"
#include "support/form_post.h"
#include "pages/item_address.h"
#include "pages/preview_and_evaluate.h"
#include "xml/xml_document.h"

namespace pellmark::corpus {
namespace {

namespace fs = std::filesystem;

const fs::path kSnapshotFolder = fs::path(PELLMARK_FIXTURES) / "snapshot";

std::string Hash(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

// Row key ("file#position ident") -> "preview empty-result answered-result".
using Snapshot = std::map<std::string, std::string>;

// Adds one row per item of the QTI text `text`, named `name`. Pictures
// point at a fixed base so that rows do not depend on where files lie.
void AddRows(const std::string& name, std::string text, Snapshot* rows) {
  XmlDocument qti;
  qti.Parse(std::move(text));
  const std::string base = "file:///snapshot/" + fs::path(name).parent_path().string() + "/";
  const auto seed = [] { return 7u; };
  for (const ItemAddress& address : ItemAddresses(qti)) {
    const std::string item = qti.ElementXml(address.block);
    const std::string preview = PreviewItem(item, base, 0, nullptr, true, seed);
    const std::string empty = EvaluateItem("", item, base, 0, nullptr, true, seed);
    const std::string answered =
        EvaluateItem(AnsweredFormBody(preview), item, base, 0, nullptr, true, seed);
    (*rows)[name + "#" + std::to_string(address.position) + " " + address.ident] =
        Hash(preview) + " " + Hash(empty) + " " + Hash(answered);
  }
}

Snapshot ReadSnapshot(const fs::path& file) {
  Snapshot rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) rows[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return rows;
}

// Compares `now` with the snapshot file, or rewrites the file when asked.
void CheckAgainst(const fs::path& file, const Snapshot& now) {
  const char* rewrite = getenv("PELLMARK_REWRITE_SNAPSHOT");
  if (rewrite != nullptr && std::string(rewrite) == "1") {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    for (const auto& [key, hashes] : now) out << key << '\t' << hashes << '\n';
    std::printf("snapshot rewritten: %s (%zu rows)\n", file.c_str(), now.size());
    return;
  }
  const Snapshot before = ReadSnapshot(file);
  ASSERT_FALSE(before.empty()) << "no snapshot at " << file
                               << "; run with PELLMARK_REWRITE_SNAPSHOT=1";
  static const char* const kPages[] = {"preview", "result of an empty post",
                                       "result of the simplest answer"};
  for (const auto& [key, hashes] : now) {
    auto found = before.find(key);
    if (found == before.end()) {
      ADD_FAILURE() << "new item " << key;
      continue;
    }
    std::istringstream a(found->second), b(hashes);
    for (const char* page : kPages) {
      std::string was, is;
      a >> was;
      b >> is;
      EXPECT_EQ(was, is) << key << ": the " << page << " changed";
    }
  }
  for (const auto& [key, hashes] : before)
    if (now.count(key) == 0) ADD_FAILURE() << "item gone: " << key;
}

TEST(PageSnapshot, OwnFixturesKeepTheirPages) {
  const fs::path fixtures = PELLMARK_FIXTURES;
  Snapshot rows;
  for (const char* folder : {"lms", "response"}) {
    ForEachQtiText(fixtures / folder, [&](const std::string& name, std::string text) {
      AddRows(std::string(folder) + "/" + name, std::move(text), &rows);
    });
  }
  ASSERT_FALSE(rows.empty());
  CheckAgainst(kSnapshotFolder / "fixture_pages.tsv", rows);
}

TEST(PageSnapshot, CorpusItemsKeepTheirPages) {
  const fs::path corpus = PELLMARK_CORPUS;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus of real exports at " << corpus;
  Snapshot rows;
  ForEachQtiText(corpus, [&](const std::string& name, std::string text) {
    AddRows(name, std::move(text), &rows);
  });
  ASSERT_FALSE(rows.empty());
  CheckAgainst(kSnapshotFolder / "corpus_pages.tsv", rows);
}

}  // namespace
}  // namespace pellmark::corpus
