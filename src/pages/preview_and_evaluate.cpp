/*
 * Turns one item into a preview page or into an evaluated page. Each path builds a short-lived
 * ItemRenderer or ResponseProcessor and sets it up with the seed, base location, item files and
 * UTF-8 flag. It then recognises an LMS rule from the loaded document's item element and renders.
 * EvaluateItem is EvaluateItemScored with only the page kept. The scored version decodes the
 * posted form first, renders in review mode, runs response processing and appends the result
 * section. It then reads the score variable and checks whether any response carried a value.
 */
#include "pages/preview_and_evaluate.h"

#include <utility>

#include "form/read_number.h"
#include "lms/lms_registry.h"
#include "pages/item_guidance.h"
#include "render/item_renderer.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// The rule of the question type of the item `renderer` loaded, if an LMS's
// rule knows it.
RuledItem RuleOfLoadedItem(const ItemRenderer& renderer) {
  const XmlDocument& document = renderer.Document();
  // Reads the rule from the renderer's own parsed copy of the item, so it works for whatever text
  // LoadItem was given.
  return RecogniseLmsItem(document, document.FindNext("item", -1));
}

}  // namespace

std::string PreviewItem(const ItemSource& item, std::string_view baseLocation,
                        unsigned itemNumber, Host* host, bool utf8Page,
                        ShuffleSeedSource seed, const ItemControl& around,
                        const ItemFiles& files) {
  ItemRenderer renderer(host);
  // An empty seed source leaves the renderer's own seeding in place rather than installing an
  // empty function.
  if (seed) renderer.SetShuffleSeedSource(std::move(seed));
  renderer.LoadItem(item);
  const RuledItem ruled = RuleOfLoadedItem(renderer);
  renderer.SetFormRule(ruled.rule, ruled.type);
  renderer.SetBaseLocation(baseLocation);
  renderer.SetItemFiles(files);
  renderer.SetUtf8Page(utf8Page);
  std::string page = GuidanceAboveForm(renderer);
  page += renderer.Render(itemNumber);
  page += HelpBelowForm(renderer, around);
  return page;
}

std::string EvaluateItem(std::string_view formBody, const ItemSource& item,
                         std::string_view baseLocation, unsigned itemNumber,
                         Host* host, bool utf8Page, ShuffleSeedSource seed,
                         const ItemControl& around, const ItemFiles& files) {
  return EvaluateItemScored(formBody, item, baseLocation, itemNumber, host, utf8Page,
                            std::move(seed), around, files)
      .html;
}

ItemEvaluation EvaluateItemScored(std::string_view formBody, const ItemSource& item,
                                  std::string_view baseLocation, unsigned itemNumber,
                                  Host* host, bool utf8Page, ShuffleSeedSource seed,
                                  const ItemControl& around, const ItemFiles& files) {
  ResponseProcessor processor(host);
  if (seed) processor.SetShuffleSeedSource(std::move(seed));
  processor.Decode(formBody, itemNumber);
  processor.SetBaseLocation(baseLocation);
  processor.SetItemFiles(files);
  processor.SetUtf8Page(utf8Page);
  processor.LoadItem(item);
  // The processor is passed where an ItemRenderer is expected. The rule comes from the item loaded
  // just above, so this call must follow LoadItem.
  processor.SetItemRule(RuleOfLoadedItem(processor));
  processor.SetReviewMode(true);
  processor.inheritedControl = around;
  // Rendering sets the item prefix again; the comparisons below rely on it.
  std::string page = processor.Render(itemNumber);
  processor.ProcessResponses();
  page += processor.ResultSection();
  ItemEvaluation evaluation;
  evaluation.html = std::move(page);
  int scoreVariable = processor.FindVariable("SCORE");
  // With no SCORE variable, the first declared outcome stands in. With no variables at all, score
  // stays 0 and maxScore stays empty.
  if (scoreVariable == -1 && !processor.variables.empty()) scoreVariable = 0;
  if (scoreVariable != -1) {
    const OutcomeVariable& variable = processor.variables[static_cast<size_t>(scoreVariable)];
    evaluation.score = ReadNumber(variable.value);
    // maxScore is left empty whenever ReadWholeNumber yields nothing for the maxvalue text.
    evaluation.maxScore = ReadWholeNumber(variable.maxValue);
  }
  // A form whose response fields are all empty counts as not attempted. The first non-empty value
  // of any response marks the item as attempted.
  for (const SubmittedResponse& response : processor.responses)
    for (const std::string& value : response.values)
      if (!value.empty()) evaluation.attempted = true;
  return evaluation;
}

}  // namespace pellmark
