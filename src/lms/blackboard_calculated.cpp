/*
 * Renders, keys and scores Blackboard Calculated questions from the document's first calculated
 * element, using only its first var_set. Rendering fills each [name] in the shown text with that
 * set's value, rounded to the variable's scale. The key is that set's answer with the unit, for
 * the first response_str. Scoring reads the posted number and unit and checks the number against
 * the answer and partial-credit tolerances. It then takes off the unit share, resets the variables
 * to SCORE alone, sets the score and picks the feedback of the condition titled correct or
 * incorrect.
 */
#include "lms/blackboard_calculated.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "common/ascii.h"
#include "common/placeholder_text.h"
#include "common/white_space.h"
#include "form/read_number.h"
#include "lms/blackboard_scoring.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// Every helper below reads this first calculated element.
int Calculated(const XmlDocument& document) { return document.FindNext("calculated", -1); }

// The text of `name` under `parent`, trimmed; "" when there is none.
std::string ChildText(const XmlDocument& document, int parent, const char* name) {
  // A missing parent (-1) gives "" without a lookup.
  const int child = parent == -1 ? -1 : document.FindChild(parent, name);
  return child == -1 ? std::string() : TrimmedText(document.ElementText(child));
}

int FirstAnswerSet(const XmlDocument& document) {
  const int sets = document.FindChild(Calculated(document), "var_sets");
  return sets == -1 ? -1 : document.FindChild(sets, "var_set");
}

// The decimal places a variable is shown with (its scale).
int ScaleOf(const XmlDocument& document, const std::string& name) {
  const int vars = document.FindChild(Calculated(document), "vars");
  for (int v = vars == -1 ? -1 : document.FindChild(vars, "var"); v != -1;
       v = document.FindSibling(v, "var"))
    if (TrimWhiteSpace(document.Attribute(v, "name")) == name)
      return std::clamp(static_cast<int>(ReadNumber(document.Attribute(v, "scale"))), 0, 15);
  return -1;
}

std::string Shown(double value, int places) {
  char buffer[64];
  // Negative places give the shortest round-trip form, and otherwise fixed notation with that many
  // decimals.
  const auto result = places < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                 : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                 std::chars_format::fixed, places);
  // A failed conversion gives "".
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

// A tolerance element as an amount either side of `answer`.
double Tolerance(const XmlDocument& document, const char* name, double answer) {
  const int element = document.FindChild(Calculated(document), name);
  if (element == -1) return 0;
  const double amount = std::fabs(ReadNumber(document.ElementText(element)));
  // Type "percent" is matched in any case after trimming; answer 50 at 2 percent gives 1 either
  // side. Any other type is an absolute amount.
  return AsciiLowered(TrimWhiteSpace(document.Attribute(element, "type"))) == "percent"
             ? std::fabs(answer) * amount / 100
             : amount;
}

struct Typed {
  std::optional<double> number;
  std::string unit;
};

// "9", "9 cm" or "9cm": the number and what follows it.
Typed ReadTyped(std::string_view text) {
  text = TrimWhiteSpace(text);
  Typed typed;
  // A plain number such as "9" needs no split.
  typed.number = ReadWholeNumber(text);
  if (typed.number) return typed;
  size_t end = 0;
  while (end < text.size() && !IsAsciiLetter(text[end]) && text[end] != '%') ++end;
  typed.number = ReadWholeNumber(TrimWhiteSpace(text.substr(0, end)));
  typed.unit = std::string(TrimWhiteSpace(text.substr(end)));
  return typed;
}

}  // namespace

bool RenderBlackboardCalculated(FormBuilder& form, int response) {
  (void)response;
  const XmlDocument& document = form.Document();
  PlaceholderValues values;
  const int set = FirstAnswerSet(document);
  for (int v = set == -1 ? -1 : document.FindChild(set, "var"); v != -1;
       v = document.FindSibling(v, "var")) {
    const std::string name = TrimmedText(document.Attribute(v, "name"));
    const std::string text = TrimmedText(document.ElementText(v));
    const int scale = ScaleOf(document, name);
    // An undeclared variable is shown as written.
    values.emplace(name, scale < 0 ? text : Shown(ReadNumber(text), scale));
  }
  form.FillShownPlaceholders('[', ']', values);
  return false;
}

std::vector<KeyAnswer> BlackboardCalculatedKey(const ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int calculated = Calculated(document);
  const int entry = document.FindNext("response_str", -1);
  std::string answer = ChildText(document, FirstAnswerSet(document), "answer");
  if (calculated == -1 || entry == -1 || answer.empty()) return {};
  const std::string unit = ChildText(document, calculated, "unit_value");
  // Example: answer "12.5" with unit "cm" gives the key "12.5 cm".
  if (!unit.empty()) answer += " " + unit;
  KeyAnswer key;
  // One accepted answer, keyed by the ident of the first response_str.
  key[document.Attribute(entry, "ident")] = {answer};
  return {key};
}

bool ScoreBlackboardCalculated(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const int calculated = Calculated(document);
  const int entry = document.FindNext("response_str", -1);
  const std::optional<double> answer = ReadWholeNumber(ChildText(document, FirstAnswerSet(document), "answer"));
  // Returns false when there is no calculated element, no response_str or no readable answer.
  if (calculated == -1 || entry == -1 || !answer) return false;
  const Typed typed =
      ReadTyped(PostedValue(processor, document.Attribute(entry, "ident")).value_or(std::string()));

  double share = 0;
  if (typed.number) {
    const double off = std::fabs(*typed.number - *answer);
    const double partialPercent =
        std::clamp(ReadNumber(ChildText(document, calculated, "partial_credit_points_percent")), 0.0, 100.0);
    // Example: answer 50, tolerance 1, partial tolerance 5, partial 50: typed 50.8 gives 1, 53
    // gives 0.5, 57 gives 0. The 1e-9 keeps exact edge values in.
    if (off <= Tolerance(document, "answer_tolerance", *answer) + 1e-9)
      share = 1;
    else if (partialPercent > 0 &&
             off <= Tolerance(document, "partial_credit_tolerance", *answer) + 1e-9)
      share = partialPercent / 100;
  }
  const std::string unit = ChildText(document, calculated, "unit_value");
  // The unit is checked only when something was earned and unit_required reads "true" in any case.
  if (share > 0 && !unit.empty() &&
      EqualsIgnoringAsciiCase(ChildText(document, calculated, "unit_required"), "true")) {
    const bool caseSensitive =
        EqualsIgnoringAsciiCase(ChildText(document, calculated, "unit_case_sensitive"), "true");
    const bool unitRight = caseSensitive ? typed.unit == unit : EqualsIgnoringAsciiCase(typed.unit, unit);
    const double unitShare =
        std::clamp(ReadNumber(ChildText(document, calculated, "unit_points_percent")), 0.0, 100.0) / 100;
    // Example: unit_points_percent 25 with a wrong unit turns a full share into 0.75.
    if (!unitRight) share *= 1 - unitShare;
  }
  processor.variables.clear();
  const int resprocessing = document.FindNext("resprocessing", -1);
  const int outcomes = resprocessing == -1 ? -1 : document.FindChild(resprocessing, "outcomes");
  const int decvar = outcomes == -1 ? -1 : document.FindChild(outcomes, "decvar");
  // The variables are reset so only SCORE remains, declared from the first decvar or else as Dec
  // starting at "0".
  if (decvar == -1)
    processor.variables.push_back({"SCORE", VariableType::Dec, "0", "", ""});
  else
    processor.DeclareVariable(decvar);
  SetScore(processor, BlackboardMaxScore(processor) * share);
  // The right condition asks for nothing; its feedback goes with a right
  // number, the wrong one's with any other.
  processor.feedbackIds.clear();
  // A partial share picks the incorrect feedback.
  const std::string title = share >= 1 ? "correct" : "incorrect";
  for (int rc = resprocessing == -1 ? -1 : document.FindChild(resprocessing, "respcondition");
       rc != -1; rc = document.FindSibling(rc, "respcondition")) {
    // Titles match case-insensitively after trimming, and only the first matching condition is
    // used.
    if (AsciiLowered(TrimWhiteSpace(document.Attribute(rc, "title"))) != title) continue;
    for (int shown = document.FindChild(rc, "displayfeedback"); shown != -1;
         shown = document.FindSibling(shown, "displayfeedback"))
      processor.feedbackIds += document.Attribute(shown, "linkrefid") + "\n";
    break;
  }
  return true;
}

}  // namespace pellmark
