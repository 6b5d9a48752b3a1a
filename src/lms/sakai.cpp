#include "lms/sakai.h"

#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "lms/question_type_table.h"
#include "lms/samigo_calculated.h"
#include "lms/samigo_key.h"
#include "form/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// Sakai declares scores as "Float", which it means as a decimal number.
bool IsFloat(std::string_view vartype) {
  return EqualsIgnoringAsciiCase(TrimWhiteSpace(vartype), "float");
}

bool DeclaresFloat(const XmlDocument& document, int resprocessing) {
  for (int outcomes = document.FindChild(resprocessing, "outcomes"); outcomes != -1;
       outcomes = document.FindSibling(outcomes, "outcomes"))
    for (int decvar = document.FindChild(outcomes, "decvar"); decvar != -1;
         decvar = document.FindSibling(decvar, "decvar"))
      if (IsFloat(document.Attribute(decvar, "vartype"))) return true;
  return false;
}

// Runs the item's first resprocessing again with its Float scores read as
// decimals, when it declares any.
void RereadFloatScores(ResponseProcessor& processor) {
  const int resprocessing = processor.Document().FindNext("resprocessing", -1);
  if (resprocessing == -1 || !DeclaresFloat(processor.Document(), resprocessing)) return;
  RescoreWithDecimalOutcomes(processor, resprocessing, IsFloat);
}

// A type's scoring, after its Float scores are read as decimals.
template <ScoreType kScore>
bool WithFloatScores(ResponseProcessor& processor) {
  RereadFloatScores(processor);
  return kScore(processor);
}

// Runs one stem's resprocessing on its own and returns its score.
double StemScore(ResponseProcessor& processor, int resprocessing) {
  const XmlDocument& document = processor.Document();
  processor.variables.clear();
  processor.conditionMatched = false;
  DeclareOutcomesOf(processor, resprocessing, IsFloat);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition"))
    if (!processor.EvaluateRespcondition(rc)) break;
  return processor.variables.empty() ? 0 : ReadNumber(processor.variables.front().value);
}

// Each stem is scored by a resprocessing of its own after the item's; the
// item scores what they add up to.
bool ScoreExtendedMatching(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int item = document.FindNext("item", -1);
  std::vector<int> blocks;
  for (int block = document.FindChild(item, "resprocessing"); block != -1;
       block = document.FindSibling(block, "resprocessing"))
    blocks.push_back(block);
  if (blocks.size() < 2) return false;

  processor.feedbackIds.clear();
  processor.errors.clear();
  double total = 0;
  for (std::size_t i = 1; i < blocks.size(); ++i) total += StemScore(processor, blocks[i]);
  const std::string stemFeedback = processor.feedbackIds, stemErrors = processor.errors;
  // The whole item's declarations and feedback, then each stem's.
  processor.RunResprocessing();
  processor.feedbackIds += stemFeedback;
  processor.errors += stemErrors;
  SetScore(processor, total);
  return true;
}

bool ScoreByHand(ResponseProcessor& processor) {
  processor.variables.clear();
  return true;
}

constexpr std::string_view kByHand = "Not scored here: Sakai graders mark these answers";
constexpr std::string_view kSurvey = "Not scored here: Sakai surveys ask for opinions";

constexpr QuestionTypeRow kSakaiTypes[] = {
    {.name = "Extended Matching Items", .score = ScoreExtendedMatching},
    {.name = "Multiple Choice", .score = WithFloatScores<ScoreSamigoChoice>},
    {.name = "True False", .score = WithFloatScores<ScoreSamigoChoice>},
    {.name = "Multiple Correct Single Selection", .score = WithFloatScores<ScoreSamigoChoice>},
    {.name = "Multiple Correct Answer", .score = WithFloatScores<ScoreSamigoAllRight>},
    {.name = "Fill In the Blank", .render = RenderSamigoBlank, .score = WithFloatScores<ScoreSamigoShares>},
    {.name = "Numeric Response", .render = RenderSamigoBlank, .score = WithFloatScores<ScoreSamigoShares>},
    {.name = "Matching", .score = WithFloatScores<ScoreSamigoShares>},
    {.name = "Calculated Question", .score = WithFloatScores<ScoreSamigoCalculated>,
     .scoresWithoutResprocessing = true, .finish = FinishSamigoCalculated},
    {.name = "Multiple Choice Survey", .score = ScoreByHand, .scoredAs = kSurvey},
    {.name = "Matrix Choices Survey", .score = ScoreByHand, .scoredAs = kSurvey},
    {.name = "Short Answers/Essay", .render = RenderSamigoBlank, .score = ScoreByHand, .scoredAs = kByHand,
     .scoresWithoutResprocessing = true},
    {.name = "Essay", .render = RenderSamigoBlank, .score = ScoreByHand, .scoredAs = kByHand, .scoresWithoutResprocessing = true},
    {.name = "File Upload", .score = ScoreByHand, .scoredAs = kByHand, .scoresWithoutResprocessing = true},
    {.name = "Audio Recording", .score = ScoreByHand, .scoredAs = kByHand,
     .scoresWithoutResprocessing = true},
};

}  // namespace

SakaiRule::SakaiRule() : TabledItemRule(kSakaiTypes) {}

std::string SakaiRule::QuestionType(const XmlDocument& document, int item) const {
  return Known(MetadataEntry(document, item, "qmd_itemtype"));
}

}  // namespace pellmark
