/*
 * Implements the Blackboard Learn question-type rule as a table of rows, each naming a
 * bbmd_questiontype and giving optional render, score and key functions, which BlackboardRule
 * hands to TabledItemRule. Render functions build a response's widgets through FormBuilder:
 * OpenResponse with a response code gives the field name, and CloseResponse records the names or
 * inputs that carry the answer. Score functions read the first resprocessing's conditions and the
 * posted values through ResponseProcessor and finish with SetScore. Most of them score a share of
 * the maximum when bbmd_partialcredit allows it. QuestionType picks the row, and QuestionPoints
 * reads the declared maximum only for items it names.
 */
#include "lms/blackboard.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/white_space.h"
#include "lms/blackboard_calculated.h"
#include "lms/item_metadata.h"
#include "lms/blackboard_scoring.h"
#include "lms/lms_scoring.h"
#include "lms/question_type_table.h"
#include "render/form_widgets.h"
#include "render/item_renderer.h"
#include "form/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// The flow element whose class attribute is `cls`, or -1.
int FlowOfClass(const XmlDocument& document, const char* cls) {
  // Walks the flow elements in document order from the start and stops at the first whose class
  // matches exactly, so case and surrounding blanks count.
  for (int flow = document.FindNext("flow", -1); flow != -1; flow = document.FindNext("flow", flow))
    if (document.Attribute(flow, "class") == cls) return flow;
  return -1;
}

// The answer texts of a matching question, in order: the material of each
// Block of the RIGHT_MATCH_BLOCK.
std::vector<int> RightMatchBlocks(const XmlDocument& document) {
  std::vector<int> blocks;
  // Only direct flow children of the block are taken, so a block's position is the index
  // RenderMatching pairs with the i-th response label.
  const int right = FlowOfClass(document, "RIGHT_MATCH_BLOCK");
  for (int block = document.FindChild(right, "flow"); block != -1;
       block = document.FindSibling(block, "flow"))
    blocks.push_back(block);
  return blocks;
}

// The texts a respcondition's conditionvar asks for, outside any not (right)
// and inside one (wrong), per respident.
void CollectKey(const XmlDocument& document, int element, bool negated,
                std::vector<std::pair<std::string, std::string>>* right,
                std::vector<std::pair<std::string, std::string>>* wrong) {
  for (int child = document.FindChild(element, ""); child != -1;
       child = document.FindSibling(child, "")) {
    // Each child is told apart by its element name below.
    const std::string name = document.ElementName(child);
    if (name == "varequal") {
      auto entry = std::make_pair(document.Attribute(child, "respident"),
                                  TrimmedText(document.ElementText(child)));
      (negated ? wrong : right)->push_back(std::move(entry));
    } else if (name != "other") {
      // The flag flips at each not, so a not inside a not counts as right again; other elements
      // are skipped with their contents, and any other wrapper is searched with the flag
      // unchanged.
      CollectKey(document, child, negated != (name == "not"), right, wrong);
    }
  }
}

// The scoring conditions (all but the one titled "incorrect").
std::vector<int> ScoringConditions(const XmlDocument& document) {
  std::vector<int> conditions;
  // Only the first resprocessing is read, and only its direct respcondition children.
  const int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition"))
    if (document.Attribute(rc, "title") != "incorrect") conditions.push_back(rc);
  return conditions;
}

// Whether `typed` is an answer a blank accepts: one of the varequals that
// name the blank, outside any not, compared without surrounding blanks and,
// unless the varequal says case="Yes", without letter case.
bool BlankAccepts(const XmlDocument& document, int element, const std::string& blank,
                  const std::string& typed) {
  for (int child = document.FindChild(element, ""); child != -1;
       child = document.FindSibling(child, "")) {
    const std::string name = document.ElementName(child);
    // Everything under a not is skipped, so an answer the key forbids never makes the blank right.
    if (name == "not") continue;
    if (name != "varequal") {
      if (BlankAccepts(document, child, blank, typed)) return true;
      continue;
    }
    if (document.Attribute(child, "respident") != blank) continue;
    const std::string answer = document.ElementText(child);
    // Example: with case="Yes", typed " Paris" matches "Paris" after trimming, but "paris" does
    // not.
    if (document.Attribute(child, "case") == "Yes" ? TrimmedText(answer) == TrimmedText(typed)
                                                   : NormalisedAnswer(answer) == NormalisedAnswer(typed))
      return true;
  }
  return false;
}

// What a scored item is worth, and whether part of it can be earned.
struct ItemPoints {
  // From BlackboardPartialCredit; when false, SetShare gives all or nothing.
  bool partial = false;
  // From BlackboardMaxScore; the score earned when every part is right.
  double max = 0;
};

ItemPoints PointsOf(const ResponseProcessor& processor) {
  return {BlackboardPartialCredit(processor.Document()), BlackboardMaxScore(processor)};
}

// The answers the scoring conditions ask for, per respident (right) and
// those they ask not to be given (wrong).
void CollectScoringKey(const XmlDocument& document,
                       std::vector<std::pair<std::string, std::string>>* right,
                       std::vector<std::pair<std::string, std::string>>* wrong) {
  for (int rc : ScoringConditions(document))
    CollectKey(document, document.FindChild(rc, "conditionvar"), false, right, wrong);
}

// The places, blanks or pairs that are right, out of all: partial credit
// gives their share of the points, else all or nothing.
void SetShare(ResponseProcessor& processor, const ItemPoints& points, int parts, int right) {
  // With no parts the share is 0, with no division. Example: 3 of 4 blanks right and max 2 gives
  // 1.5 with partial credit.
  const double share = parts == 0 ? 0 : static_cast<double>(right) / parts;
  // Without partial credit, full marks need every part right and at least one part, so an item
  // with no parts scores 0.
  SetScore(processor, points.partial ? points.max * share
                                     : (right == parts && parts > 0 ? points.max : 0));
}

bool RenderShortResponse(FormBuilder& form, int response) {
  // The name from OpenResponse is both the posted field and what CloseResponse records as the
  // response's value.
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string posted = form.Submitted().Lookup(name);
  // A previous submission under this name refills the 8-row, 60-column area.
  form.Append(TextArea(name, form.Submitted().Has(name) ? &posted : nullptr, form.InReview(), 8, 60));
  form.CloseResponse(name, name);
  return true;
}

// A text field at the [blank] of the question text named by the response's
// ident; where the text has none, the field stands alone.
bool RenderBlankPlus(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  // Any response other than response_str returns false and gets no field from this function.
  if (document.ElementName(response) != "response_str") return false;
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string posted = form.Submitted().Lookup(name);
  const std::string field = TextInput(name, form.Submitted().Has(name) ? &posted : nullptr, form.InReview());
  // Example: ident "b1" is looked for as "[b1]" in the shown text; when ReplaceShown finds none,
  // the field goes after the text.
  if (!form.ReplaceShown("[" + document.Attribute(response, "ident") + "]", field))
    form.Append(field);
  form.CloseResponse(name, name);
  return true;
}

bool RenderMultipleAnswer(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const std::string name = form.OpenResponse(response, "lidmcm");
  std::string inputs;
  for (int list = document.FindChild(response, "render_choice"); list != -1;
       list = document.FindSibling(list, "render_choice"))
    form.Append(form.ChoiceListHtml(list, name, ResponseCodeLidMultipleChoice, &inputs));
  form.CloseResponse(name, inputs);
  return true;
}

// The i-th label stands for the i-th answer text.
bool RenderMatching(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const std::vector<int> answers = RightMatchBlocks(document);
  std::vector<std::pair<std::string, std::string>> options;
  const std::vector<int> labels = ResponseLabels(document, response);
  // Stops at the shorter of labels and answer blocks, so extra labels get no option and extra
  // blocks go unused.
  for (size_t i = 0; i < labels.size() && i < answers.size(); ++i) {
    std::string shown;
    for (int m = document.FindDescendant(answers[i], answers[i], "material"); m != -1;
         m = document.FindDescendant(answers[i], m, "material"))
      shown += form.MaterialHtml(m);
    // The option's value is the label ident, which ScoreMatching compares with the key.
    options.emplace_back(document.Attribute(labels[i], "ident"), shown);
  }
  const std::string name = form.OpenResponse(response, "lidscm");
  const std::string posted = form.Submitted().Lookup(name);
  form.Append(SelectInput(name, options, form.Submitted().Has(name) ? &posted : nullptr, form.InReview()));
  form.CloseResponse(name, name);
  return true;
}

// Either/Or answers are written as keys ("yes_no.true"), which Blackboard
// shows as the words of the pair.
constexpr std::pair<std::string_view, std::string_view> kEitherOrWords[] = {
    {"yes_no.true", "Yes"},         {"yes_no.false", "No"},
    {"agree_disagree.true", "Agree"}, {"agree_disagree.false", "Disagree"},
    {"right_wrong.true", "Right"},  {"right_wrong.false", "Wrong"},
    {"true_false.true", "True"},    {"true_false.false", "False"},
};

// Replaces each key shown as text (not inside an attribute value, where
// it is the answer posted) by its words.
std::string WithEitherOrWords(std::string html) {
  for (const auto& [key, words] : kEitherOrWords)
    for (size_t at = html.find(key); at != std::string::npos; at = html.find(key, at)) {
      // A key right after a quote is taken as an attribute value and kept: value="yes_no.true"
      // stays, while the text >yes_no.true< becomes >Yes<.
      const bool inAttribute = at > 0 && (html[at - 1] == '\'' || html[at - 1] == '"');
      if (inAttribute) {
        // Stepping past the kept key stops the next find from landing on it again.
        at += key.size();
        continue;
      }
      html.replace(at, key.size(), words);
      // The search resumes after the inserted words.
      at += words.size();
    }
  return html;
}

bool RenderEitherOr(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  const int list = document.FindChild(response, "render_choice");
  // Needs a response_lid with at least one render_choice; otherwise it returns false. Only the
  // first list is shown.
  if (document.ElementName(response) != "response_lid" || list == -1) return false;
  const std::string name = form.OpenResponse(response, "lidscm");
  std::string inputs;
  form.Append(WithEitherOrWords(form.ChoiceListHtml(list, name, ResponseCodeLidSingleChoice, &inputs)));
  form.CloseResponse(name, inputs);
  return true;
}

// A drop-down of the response's choices at the [ident] of the sentence;
// where the text has none, the drop-down stands alone.
bool RenderJumbledSentence(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  // Only response_lid responses get a drop-down; others return false.
  if (document.ElementName(response) != "response_lid") return false;
  const std::vector<std::pair<std::string, std::string>> options = LabelOptions(form, response);
  const std::string name = form.OpenResponse(response, "lidscm");
  const std::string posted = form.Submitted().Lookup(name);
  const std::string field =
      SelectInput(name, options, form.Submitted().Has(name) ? &posted : nullptr, form.InReview());
  if (!form.ReplaceShown("[" + document.Attribute(response, "ident") + "]", field))
    form.Append(field);
  form.CloseResponse(name, name);
  return true;
}

// Whole numbers compare as numbers ("42.0" is 42).
bool ScoreNumeric(ResponseProcessor& processor) {
  // Numeric comparison is switched on before the as-written scoring runs, so that scoring compares
  // as numbers.
  processor.SetNumericComparisons(true);
  return ScoreBlackboardAsWritten(processor);
}

bool ScoreByHand(ResponseProcessor& processor) {
  // Clears every declared variable and reports success.
  processor.variables.clear();
  return true;
}

bool ScoreOrdering(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const ItemPoints points = PointsOf(processor);
  const std::vector<int> conditions = ScoringConditions(document);
  // The first response_lid supplies the ident, and its field name plus "_1", "_2", and so on names
  // each place's posted value.
  const int entry = document.FindNext("response_lid", -1);
  const std::string name = processor.FieldName(document.Attribute(entry, "ident"));
  int places = 0, right = 0;
  // Only the first scoring condition is read, and its varequals in document order are the expected
  // places.
  const int first = conditions.empty() ? -1 : conditions.front();
  for (int v = document.FindDescendant(first, first, "varequal"); v != -1;
       v = document.FindDescendant(first, v, "varequal")) {
    ++places;
    // Example: varequals A, C, B with posted name_1=A, name_2=B, name_3=C gives 3 places and 1
    // right.
    if (processor.Lookup(name + "_" + std::to_string(places)) == TrimmedText(document.ElementText(v)))
      ++right;
  }
  SetShare(processor, points, places, right);
  return true;
}

bool ScoreBlankPlus(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const ItemPoints points = PointsOf(processor);
  int blanks = 0, right = 0;
  // Every response of the first presentation is a blank in the total, including those left empty.
  for (int response : ResponseElements(document, document.FindNext("presentation", -1))) {
    ++blanks;
    const std::string ident = document.Attribute(response, "ident");
    const std::optional<std::string> typed = PostedValue(processor, ident);
    // A missing or blank entry counts as wrong.
    if (!typed || TrimWhiteSpace(*typed).empty()) continue;
    // A blank is right when any scoring condition accepts it; the break counts it once.
    for (int rc : ScoringConditions(document))
      if (BlankAccepts(document, document.FindChild(rc, "conditionvar"), ident, *typed)) {
        ++right;
        break;
      }
  }
  SetShare(processor, points, blanks, right);
  return true;
}

bool ScoreMatching(ResponseProcessor& processor) {
  const ItemPoints points = PointsOf(processor);
  std::vector<std::pair<std::string, std::string>> right, wrong;
  CollectScoringKey(processor.Document(), &right, &wrong);
  int pairs = 0, matched = 0;
  // Each key pair is one part, and its posted value must equal the label exactly, with no trimming
  // or case folding.
  for (const auto& [respident, label] : right) {
    ++pairs;
    const std::optional<std::string> posted = PostedValue(processor, respident);
    if (posted && *posted == label) ++matched;
  }
  SetShare(processor, points, pairs, matched);
  return true;
}

// Only boxes that exist count; Blackboard exports can name an answer the
// item does not hold.
bool ScoreMultipleAnswer(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const ItemPoints points = PointsOf(processor);
  std::vector<std::pair<std::string, std::string>> right, wrong;
  CollectScoringKey(document, &right, &wrong);
  // The ident of every response_label in the document.
  std::set<std::string> labels;
  for (int l = document.FindNext("response_label", -1); l != -1;
       l = document.FindNext("response_label", l))
    labels.insert(document.Attribute(l, "ident"));
  std::set<std::string> ticked;
  // The values of all submitted responses are pooled, whichever response posted them.
  for (const SubmittedResponse& response : processor.responses)
    for (const std::string& v : response.values)
      if (!v.empty()) ticked.insert(v);
  int rightCount = 0, rightTicked = 0, wrongTicked = 0;
  for (const auto& [respident, label] : right) {
    // Key answers that name no existing label are left out of both counts.
    if (labels.count(label) == 0) continue;
    ++rightCount;
    if (ticked.count(label) != 0) ++rightTicked;
  }
  // Any ticked value outside the key counts as wrong, even one naming no label.
  for (const std::string& box : ticked) {
    bool isRight = false;
    for (const auto& [respident, label] : right) isRight = isRight || label == box;
    if (!isRight) ++wrongTicked;
  }
  double score = 0;
  // When no key answer names an existing label, the score stays 0.
  if (rightCount > 0) {
    if (points.partial) {
      // Example: key A, B, C; ticked A, B, D; max 3 gives (2 − 1) × 3 / 3 = 1. More wrong boxes
      // than right ones gives 0, not less.
      score = points.max * std::max(0, rightTicked - wrongTicked) / rightCount;
    } else if (rightTicked == rightCount && wrongTicked == 0) {
      score = points.max;
    }
  }
  SetScore(processor, score);
  return true;
}

// The scoredAs text shown for the hand-graded rows.
constexpr std::string_view kByHand = "Not scored here: Blackboard grades these answers by hand";

// Each row is found by the name QuestionType returns. Fields a row leaves out stay at their
// defaults, so Multiple Choice, for one, has no render function of its own.
constexpr QuestionTypeRow kBlackboardTypes[] = {
    {.name = "Multiple Choice", .score = ScoreBlackboardAsWritten},
    {.name = "True/False", .score = ScoreBlackboardAsWritten},
    {.name = "Either/Or", .render = RenderEitherOr, .score = ScoreBlackboardAsWritten},
    {.name = "Opinion Scale", .score = ScoreBlackboardAsWritten},
    {.name = "Numeric", .score = ScoreNumeric},
    {.name = "Hot Spot", .score = ScoreBlackboardAsWritten},
    // One blank, right when the text typed is one of its answers.
    {.name = "Fill in the Blank", .score = ScoreBlankPlus},
    {.name = "Jumbled Sentence", .render = RenderJumbledSentence, .score = ScoreMatching},
    {.name = "Quiz Bowl", .score = ScoreBlackboardQuizBowl},
    {.name = "Calculated", .render = RenderBlackboardCalculated, .score = ScoreBlackboardCalculated,
     .key = BlackboardCalculatedKey},
    {.name = "Essay", .render = RenderShortResponse, .score = ScoreByHand, .scoredAs = kByHand},
    {.name = "File Upload", .score = ScoreByHand, .scoredAs = kByHand},
    {.name = "File Response", .score = ScoreByHand, .scoredAs = kByHand},
    {.name = "Matching", .render = RenderMatching, .score = ScoreMatching},
    {.name = "Multiple Answer", .render = RenderMultipleAnswer, .score = ScoreMultipleAnswer},
    {.name = "Short Response", .render = RenderShortResponse, .score = ScoreByHand,
     .scoredAs = "Not scored here: Blackboard short responses are graded by hand"},
    // The standard ordered list.
    {.name = "Ordering", .score = ScoreOrdering},
    {.name = "Fill in the Blank Plus", .render = RenderBlankPlus, .score = ScoreBlankPlus},
};

}  // namespace

// The base class gets the table, which holds the rows for every type this rule knows.
BlackboardRule::BlackboardRule() : TabledItemRule(kBlackboardTypes) {}

std::string BlackboardRule::QuestionType(const XmlDocument& document, int item) const {
  // The name comes from the item's bbmd_questiontype metadata.
  return Known(BlackboardMetadata(document, item, "bbmd_questiontype"));
}

std::optional<double> BlackboardRule::QuestionPoints(const XmlDocument& document, int item) const {
  // The double negation returns nullopt when QuestionType gives an empty name, so unnamed types
  // report no points.
  if (!(!QuestionType(document, item).empty())) return std::nullopt;
  // The points are the item's qmd_absolutescore_max metadata read as a number.
  return MetadataNumber(document, item, "qmd_absolutescore_max");
}

}  // namespace pellmark
