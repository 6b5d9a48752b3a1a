/*
 * Scores D2L questions whose conditions add to the d2l_correct or d2l_incorrect counts, and
 * renders D2L Ordering and Matching prompts as drop-downs. Count walks the first resprocessing and
 * tallies, for each counting respcondition, whether its conditionvar Holds against the posted
 * values. A grading_type rule turns the tally into a share, and AwardShare writes that share into
 * the score variable. The render functions open one response for each label, or one for the whole
 * group, and show it as a select.
 */
#include "lms/d2l_selection.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/read_number.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

enum class Counts { Neither, Correct, Incorrect };

// Which count a respcondition adds to.
Counts CountOf(const XmlDocument& document, int respcondition) {
  for (int set = document.FindChild(respcondition, "setvar"); set != -1;
       set = document.FindSibling(set, "setvar")) {
    const std::string name = AsciiLowered(TrimWhiteSpace(document.Attribute(set, "varname")));
    if (name == "d2l_correct") return Counts::Correct;
    if (name == "d2l_incorrect") return Counts::Incorrect;
  }
  return Counts::Neither;
}

// A condition's varequals and nots, compared as D2L writes them: the
// texts trimmed, letter case aside unless case="yes".
bool Holds(const ResponseProcessor& processor, int element, int depth) {
  const XmlDocument& document = processor.Document();
  const std::string name = document.ElementName(element);
  if (name == "varequal") {
    const std::string wanted = TrimmedText(processor.ConditionText(element));
    const bool caseSensitive =
        EqualsIgnoringAsciiCase(TrimWhiteSpace(document.Attribute(element, "case")), "yes");
    for (const std::string& value :
         PostedValues(processor, TrimmedText(document.Attribute(element, "respident"))))
      if (caseSensitive ? value == wanted : EqualsIgnoringAsciiCase(value, wanted)) return true;
    return false;
  }
  // Past the nesting limit an element counts as not met, so a deeply nested condition scores
  // nothing.
  if (depth > ResponseProcessor::kMaxConditionNesting) return false;
  const bool any = name == "or";
  bool result = !any, some = false;
  for (int child = document.FindChild(element, ""); child != -1;
       child = document.FindSibling(child, "")) {
    if (document.ElementName(child) == "other") return false;
    some = true;
    const bool holds = Holds(processor, child, depth + 1);
    result = any ? (result || holds) : (result && holds);
  }
  if (!some) return false;
  return name == "not" ? !result : result;
}

struct Tally {
  int rightParts = 0, wrongParts = 0;  // conditions adding to each count
  int right = 0, wrong = 0;            // of those, the ones met
};

Tally Count(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  Tally tally;
  // Only the first resprocessing of the document is read. Respconditions that add to neither count
  // are skipped.
  const int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    const Counts counts = CountOf(document, rc);
    if (counts == Counts::Neither) continue;
    const bool met = Holds(processor, document.FindChild(rc, "conditionvar"), 0);
    if (counts == Counts::Correct) {
      ++tally.rightParts;
      tally.right += met ? 1 : 0;
    } else {
      ++tally.wrongParts;
      tally.wrong += met ? 1 : 0;
    }
  }
  return tally;
}

int GradingType(const XmlDocument& document) {
  // This is the first grading_type anywhere in the document, truncated to an int. When it is
  // absent the type is 0, the default branch of both scorers.
  const int element = document.FindNext("d2l_2p0:grading_type", -1);
  return element == -1 ? 0 : static_cast<int>(ReadNumber(document.ElementText(element)));
}

// Sets que_score (or the first variable) to `share` of its maximum.
void AwardShare(ResponseProcessor& processor, double share) {
  // It falls back to the first variable, and when there are none it adds a Dec que_score from 0 to
  // 100. An empty maximum counts as 100. Share 0.5 of a maximum of "4" sets "2.000000", since
  // std::to_string writes six decimals.
  share = std::clamp(share, 0.0, 1.0);
  int index = processor.FindVariable("que_score");
  if (index < 0 && !processor.variables.empty()) index = 0;
  if (index < 0) {
    processor.variables.push_back({"que_score", VariableType::Dec, "0", "0", "100"});
    index = static_cast<int>(processor.variables.size()) - 1;
  }
  OutcomeVariable& variable = processor.variables[static_cast<std::size_t>(index)];
  const double max = variable.maxValue.empty() ? 100 : ReadNumber(variable.maxValue);
  variable.type = VariableType::Dec;
  variable.ApplyOperation("Set", std::to_string(max * share));
}

}  // namespace

// With 3 right boxes, 2 wrong boxes, 2 right ones ticked and 1 wrong one ticked, there are 5
// boxes. Type 1 gives (2-1)/5 = 0.2, type 2 counts boxes left in the right state, (2+2-1)/5 = 0.6,
// and the default gives 0, since not every right box is ticked.
double D2lMultiSelectShare(const XmlDocument& document, int rightBoxes, int wrongBoxes,
                           int rightTicked, int wrongTicked) {
  const int boxes = rightBoxes + wrongBoxes;
  // No boxes at all gives 0 rather than a division by zero.
  if (boxes == 0) return 0;
  switch (GradingType(document)) {
    case 1:
      return std::max(0.0, static_cast<double>(rightTicked - wrongTicked) / boxes);
    case 2:
      return static_cast<double>(rightTicked + wrongBoxes - wrongTicked) / boxes;
    default:
      return rightTicked == rightBoxes && wrongTicked == 0 ? 1 : 0;
  }
}

bool ScoreD2lCountedMultiSelect(ResponseProcessor& processor) {
  const Tally tally = Count(processor);
  // When no condition adds to d2l_correct, the function returns false and awards nothing.
  if (tally.rightParts == 0) return false;
  AwardShare(processor, D2lMultiSelectShare(processor.Document(), tally.rightParts,
                                            tally.wrongParts, tally.right, tally.wrong));
  return true;
}

bool ScoreD2lCountedParts(ResponseProcessor& processor) {
  const Tally tally = Count(processor);
  if (tally.rightParts == 0) return false;
  double share = 0;
  switch (GradingType(processor.Document())) {
    case 1:
      share = tally.right == tally.rightParts ? 1 : 0;
      break;
    case 2:
      // Each missed part cancels a met one: 3 of 4 gives (3-1)/4 = 0.5, and 1 of 4 gives -0.5,
      // which AwardShare clamps to 0.
      share = static_cast<double>(tally.right - (tally.rightParts - tally.right)) / tally.rightParts;
      break;
    default:
      // The default is the proportion met: 3 of 4 gives 0.75.
      share = static_cast<double>(tally.right) / tally.rightParts;
  }
  AwardShare(processor, share);
  return true;
}

bool RenderD2lOrdering(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  if (document.ElementName(response) != "response_grp") return false;
  const std::vector<int> labels = ResponseLabels(document, response);
  std::vector<std::pair<std::string, std::string>> places;
  // The places 1 to n serve as both value and text of the select.
  for (size_t place = 1; place <= labels.size(); ++place)
    places.emplace_back(std::to_string(place), std::to_string(place));
  for (int label : labels) {
    form.Append("<div>");
    const std::string name = form.OpenResponse(label, "lidscm");
    const std::string posted = form.Submitted().Lookup(name);
    // A value posted earlier is preselected, and the select is shown in review mode when the form
    // is in review.
    form.Append(SelectInput(name, places, form.Submitted().Has(name) ? &posted : nullptr,
                            form.InReview()));
    for (int m = document.FindDescendant(label, label, "material"); m != -1;
         m = document.FindDescendant(label, m, "material"))
      form.Append(" " + form.MaterialHtml(m));
    form.CloseResponse(name, name);
    form.Append("</div>\n");
  }
  return true;
}

bool RenderD2lMatching(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  if (document.ElementName(response) != "response_grp") return false;
  form.Append("<div>");
  for (int m = document.FindChild(response, "material"); m != -1;
       m = document.FindSibling(m, "material"))
    form.Append(form.MaterialHtml(m));
  const std::vector<std::pair<std::string, std::string>> options = LabelOptions(form, response);
  // One select serves the whole group; its name comes from the group, and its options are the
  // group's labels.
  const std::string name = form.OpenResponse(response, "lidscm");
  const std::string posted = form.Submitted().Lookup(name);
  form.Append(SelectInput(name, options, form.Submitted().Has(name) ? &posted : nullptr,
                          form.InReview()));
  form.CloseResponse(name, name);
  form.Append("</div>\n");
  return true;
}

}  // namespace pellmark
