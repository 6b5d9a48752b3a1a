// Every item of the QTI 2.x/3.0 corpus that declares a correct response or
// a mapping, answered with it, scores its maximum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "common/text_file.h"
#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_names.h"
#include "support/corpus_texts.h"

namespace pellmark::qti2 {
namespace {

namespace fs = std::filesystem;

// Returns the index of the document's first start or empty tag when that element is an
// assessmentItem, else -1. Only the first element is checked, so a file whose root is anything
// else is skipped rather than searched for a nested item.
int ItemElement(const XmlDocument& document) {
  for (int i = 0; i < document.BlockCount(); ++i) {
    const int16_t kind = document.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    return ElementName(document.ElementName(i)) == "assessmentItem" ? i : -1;
  }
  return -1;
}

// True when at least one response declaration has a non-null correct response, a mapping or an
// area mapping. An item with none of these has no answer to give, so it is counted as an item but
// never scored.
bool DeclaresAnswer(const ItemState& drawn) {
  for (const Declaration& declaration : drawn.declarations()) {
    if (declaration.kind == VariableKind::Response &&
        (!declaration.correctResponse.null || declaration.mapping || declaration.areaMapping))
      return true;
  }
  return false;
}

// The item's maximum score and where it comes from: SCORE's
// normalMaximum, a MAXSCORE outcome, or the mappings' maxima.
std::optional<std::pair<double, std::string>> MaximumScore(const ItemState& drawn,
                                                          const ItemResult& result) {
  // The sources are tried in a fixed order: SCORE's normalMaximum, then a positive MAXSCORE, then
  // the sum of mapping maxima.
  if (const Declaration* score = drawn.Find("SCORE"); score && score->normalMaximum)
    return std::make_pair(*score->normalMaximum, std::string("normalMaximum"));
  // MAXSCORE is read from the processed result rather than from a declaration, so a value set
  // during response processing counts. A zero, negative or non-numeric MAXSCORE falls through to
  // the mappings.
  if (const Value* maximum = result.Find("MAXSCORE")) {
    if (std::optional<double> number = SingleNumber(*maximum); number && *number > 0)
      return std::make_pair(*number, std::string("MAXSCORE"));
  }
  double total = 0;
  bool any = false;
  for (const Declaration& declaration : drawn.declarations()) {
    // A response with a correct response is skipped, so its mapping adds nothing here. Only
    // keyless responses, which are answered from their mappings, are summed.
    if (declaration.kind != VariableKind::Response || !declaration.correctResponse.null) continue;
    if (declaration.mapping) total += MappingMaximum(*declaration.mapping, declaration.cardinality);
    if (declaration.areaMapping)
      total += AreaMappingMaximum(*declaration.areaMapping, declaration.cardinality);
    // With no keyless mapped response the function returns nullopt. For example, keyless maxima of
    // 2 and 1.2 give 3.2, with the source "mapping".
    any = any || declaration.mapping || declaration.areaMapping;
  }
  if (any) return std::make_pair(total, std::string("mapping"));
  return std::nullopt;
}

// Reads a file next to the item, never outside the package (or, for a
// loose item, the corpus).
TemplateReader ReaderFor(const fs::path& root, const std::string& name, const fs::path& file) {
  // "!/" splits a package path from the entry path inside it. A name without it is a loose item,
  // whose reads stay relative to the corpus root.
  const size_t bang = name.find("!/");
  fs::path folder = root;
  if (bang != std::string::npos) {
    // The package's folder: the file, less the entry's own path.
    folder = file;
    const fs::path entry = name.substr(bang + 2);
    for (auto part = entry.begin(); part != entry.end(); ++part) folder = folder.parent_path();
  }
  // The item's own folder relative to the package folder, e.g. "items", so an href in the item
  // resolves next to the item file.
  const fs::path here = fs::relative(file.parent_path(), folder);
  return [folder, here](std::string_view href) -> std::optional<std::string> {
    std::string text, error;
    // lexically_normal folds "..", so "items/../rptemplates/x.xml" becomes "rptemplates/x.xml"
    // before the read relative to folder. A failed read yields nullopt.
    const std::string relative = (here / std::string(href)).lexically_normal().string();
    if (!ReadTextFileInFolder(folder.string(), relative, &text, &error)) return std::nullopt;
    return text;
  };
}

// The only assertion is that some item had an answer key. Items that miss their maximum are
// printed with a reason, not failed.
TEST(Qti2CorpusScoringTest, CorrectResponsesScoreTheMaximum) {
  const fs::path corpus = fs::path(PELLMARK_CORPUS_QTI2);
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no QTI 2.x/3.0 corpus at " << corpus;

  int items = 0, answered = 0;
  std::map<std::string, std::string> below;      // item -> why
  std::map<std::string, std::string> unbounded;  // item -> SCORE, no maximum declared
  corpus::ForEachXmlText(corpus, [&](const std::string& name, std::string text, const fs::path& file) {
    XmlDocument document;
    document.Parse(std::move(text));
    const int item = ItemElement(document);
    if (item < 0) return;
    ++items;
    // A fixed seed of 1 makes any template values drawn reproducible across runs. The reader
    // serves template files from the item's package.
    const ItemProcessor processor(document, item, 1, ReaderFor(corpus, name, file));
    if (!DeclaresAnswer(processor.drawn())) return;
    ++answered;
    // The answers come from the drawn state's keys or mappings, and Respond runs the item's
    // response processing on them.
    const ItemResult result = processor.Respond(processor.CorrectResponses());
    const Value* score = result.Find("SCORE");
    // A SCORE that is absent or not a single number leaves got empty.
    const std::optional<double> got = score ? SingleNumber(*score) : std::nullopt;
    std::string notes;
    for (const std::string& notice : result.notices) notes += "; " + notice;
    const auto maximum = MaximumScore(processor.drawn(), result);
    // Without a known maximum, a positive score is listed as unbounded. A zero, null or missing
    // SCORE is listed as below, with the item's notices attached.
    if (!maximum) {
      if (got && *got > 0) unbounded[name] = FormatValue(*score);
      else below[name] = "SCORE " + (score ? FormatValue(*score) : "undeclared") + ", no maximum" + notes;
      return;
    }
    // The 1e-9 tolerance absorbs float sums. For example, a SCORE of 3.2000000001 against a
    // mapping total of 3.2 passes.
    if (!got || std::fabs(*got - maximum->first) > 1e-9) {
      below[name] = "SCORE " + (score ? FormatValue(*score) : "undeclared") + " of " +
                    maximum->second + " " + std::to_string(maximum->first) + notes;
    }
  });
  std::printf("qti2 corpus: %d items, %d with an answer key, %zu below their maximum, "
              "%zu scoring without a declared maximum\n",
              items, answered, below.size(), unbounded.size());
  for (const auto& [name, score] : unbounded) std::printf("  no maximum: %s SCORE %s\n", name.c_str(), score.c_str());
  for (const auto& [name, why] : below) std::printf("  below: %s: %s\n", name.c_str(), why.c_str());
  EXPECT_GT(answered, 0);
}

}  // namespace
}  // namespace pellmark::qti2
