// An element copied out of a document must be the document that parsing
// its XML again would give: the same blocks at the same places and depths,
// and the same names, also where a name runs past its block, whether the
// source had looked its names up or not.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/host.h"
#include "support/corpus_texts.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

using namespace std::string_literals;

std::string Describe(const XmlDocument& document) {
  std::string out;
  for (int i = 0; i < document.BlockCount(); ++i) {
    const XmlBlock& block = document.blocks()[static_cast<size_t>(i)];
    out += std::to_string(block.kind) + " " + std::to_string(block.start) + "+" +
           std::to_string(block.length) + " @" + std::to_string(block.depth) + " <" +
           document.ElementName(i) + ">\n";
  }
  return out;
}

// Whether copying element `index` of `source` into `target` gives what
// parsing its XML gives; the first difference is reported under `name`.
bool CopyMatchesParse(const std::string& name, const XmlDocument& source, int index,
                      XmlDocument& target) {
  static SilentHost quiet;  // a final "<" brings up the debug box
  XmlDocument parsed(&quiet);
  parsed.Parse(source.ElementXml(index));
  target.CopyElement(source, index);
  if (target.text() == parsed.text() && Describe(target) == Describe(parsed)) return true;
  ADD_FAILURE() << name << ", element " << index << ", text \""
                << parsed.text().substr(0, 300) << "\"\nparsed:\n"
                << Describe(parsed).substr(0, 2000) << "copied:\n"
                << Describe(target).substr(0, 2000);
  return false;
}

TEST(XmlCopyElementTest, SameAsParsingTheElementOfRandomTexts) {
  // White space between tags is left out of an element's XML, so a name
  // that runs on past its block ("<>" before a space) meets other text.
  const std::string alphabet = "<<<<>>>>//!?-[]\"' \t\n\r  abxml=\0"s;
  std::mt19937 random(20261216);
  // One target for all, so that each copy also replaces a longer one.
  XmlDocument target;
  target.Parse("<kept a='1'>old text</kept>");
  for (int round = 0; round < 3000; ++round) {
    const size_t length = random() % 120;
    std::string text;
    for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    static SilentHost quiet;
    XmlDocument source(&quiet);
    source.Parse(text);
    // Names looked up in the source are cached there, and copied along
    // where they hold.
    if (round % 2 == 0) Describe(source);
    for (int index = 0; index < source.BlockCount(); ++index) {
      if (!CopyMatchesParse("random text " + std::to_string(round), source, index, target))
        return;
    }
  }
}

TEST(XmlCopyElementTest, SameAsParsingEachItemOfTheCorpus) {
  const std::filesystem::path root = PELLMARK_CORPUS;
  if (!std::filesystem::exists(root)) GTEST_SKIP() << "no corpus at " << root;
  XmlDocument target;
  corpus::ForEachQtiText(root, [&](const std::string& name, std::string text) {
    XmlDocument source;
    source.Parse(std::move(text));
    Describe(source);
    for (int item = source.FindNext("item", -1); item != -1;
         item = source.FindNext("item", item)) {
      if (!CopyMatchesParse(name, source, item, target)) return;
    }
    CopyMatchesParse(name, source, 0, target);
  });
}

TEST(XmlCopyElementTest, AnElementOfItsOwn) {
  XmlDocument document;
  document.Parse("<a><b x='1'>text</b></a>");
  document.CopyElement(document, 1);
  EXPECT_EQ(document.text(), "<b x='1'>text</b>");
  EXPECT_EQ(document.Attribute(0, "x"), "1");
  EXPECT_EQ(document.ElementText(0), "text");
}

TEST(XmlCopyElementTest, OutsideTheBlocksGivesTheEmptyDocument) {
  XmlDocument source;
  source.Parse("<a><b/></a>");
  XmlDocument target;
  for (int index : {-1, 3, 100}) {
    target.Parse("<c/>");
    target.CopyElement(source, index);
    EXPECT_EQ(target.text(), "") << index;
    EXPECT_EQ(target.BlockCount(), 0) << index;
  }
}

}  // namespace
}  // namespace pellmark
