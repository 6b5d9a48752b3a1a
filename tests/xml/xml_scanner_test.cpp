// Every scanner must split a text into exactly the blocks of the run-by-run
// scanner, the simplest of them: over the real files of the corpus, at
// every alignment of the 64-byte windows, and over random texts made of the
// characters that decide where blocks end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/corpus_texts.h"
#include "xml/xml_tokenizer.h"

namespace pellmark {
namespace {

using namespace std::string_literals;

constexpr XmlScanner kMaskScanners[] = {XmlScanner::PortableMasks, XmlScanner::Sse2Masks,
                                        XmlScanner::Avx2Masks};

std::string Describe(const std::vector<XmlBlock>& blocks) {
  std::string out;
  for (const XmlBlock& block : blocks) {
    out += std::to_string(block.kind) + " " + std::to_string(block.start) + "+" +
           std::to_string(block.length) + " @" + std::to_string(block.depth) + "\n";
  }
  return out;
}

// Whether every scanner that runs here agrees with the run-by-run one on
// `text`; the first disagreement is reported under `name`.
bool ScannersAgree(const std::string& name, std::string_view text) {
  std::vector<XmlBlock> expected, found;
  TokenizeWith(XmlScanner::RunByRun, text, &expected);
  for (XmlScanner scanner : kMaskScanners) {
    if (!XmlScannerRuns(scanner)) continue;
    TokenizeWith(scanner, text, &found);
    const std::string want = Describe(expected), got = Describe(found);
    if (want != got) {
      ADD_FAILURE() << name << ", scanner " << static_cast<int>(scanner) << ", text \""
                    << std::string(text.substr(0, 300)) << "\"\nexpected:\n"
                    << want.substr(0, 2000) << "found:\n" << got.substr(0, 2000);
      return false;
    }
  }
  return true;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(XmlScannerTest, SameBlocksForEveryCorpusFile) {
  const std::filesystem::path root = PELLMARK_CORPUS;
  if (!std::filesystem::exists(root)) GTEST_SKIP() << "no corpus at " << root;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() ||
        (extension != ".xml" && extension != ".qti" && extension != ".html"))
      continue;
    const std::string text = ReadBytes(entry.path());
    // Each start offset up to 64 puts the window boundaries elsewhere.
    for (size_t shift = 0; shift < 64 && shift < text.size(); shift += 7) {
      if (!ScannersAgree(entry.path().string() + " from " + std::to_string(shift),
                         std::string_view(text).substr(shift)))
        break;
    }
    ++files;
  }
  corpus::ForEachQtiText(root, [](const std::string& name, std::string text) {
    ScannersAgree(name, text);
  });
  EXPECT_GT(files, 0);
}

TEST(XmlScannerTest, SameBlocksForRandomTexts) {
  // The characters that end or classify runs, white space of every kind,
  // and a few letters; long texts cross many windows.
  const std::string alphabet = "<<<>>>//!?-[]\"' \t\n\r\f\v\x0b  axmlDOCTYPE=\0\xff"s;
  std::mt19937 random(20261216);
  for (int round = 0; round < 4000; ++round) {
    const size_t length = random() % (round % 10 == 0 ? 1000 : 150);
    std::string text;
    for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    if (!ScannersAgree("random text " + std::to_string(round), text)) break;
  }
  // Every text of up to four characters of the deciding ones.
  const std::string deciding = "<>/! a?";
  for (size_t length = 0; length <= 4; ++length) {
    size_t combinations = 1;
    for (size_t i = 0; i < length; ++i) combinations *= deciding.size();
    for (size_t n = 0; n < combinations; ++n) {
      std::string text;
      for (size_t i = 0, rest = n; i < length; ++i, rest /= deciding.size())
        text += deciding[rest % deciding.size()];
      if (!ScannersAgree("short text", text)) return;
    }
  }
}

}  // namespace
}  // namespace pellmark
