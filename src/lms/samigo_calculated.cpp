#include "lms/samigo_calculated.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/placeholder_text.h"
#include "common/white_space.h"
#include "form/read_number.h"
#include "lms/d2l_formula.h"
#include "lms/lms_scoring.h"
#include "lms/samigo_key.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "response/response_processor.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

std::string ChildText(const XmlDocument& document, int parent, const char* name) {
  const int child = document.FindChild(parent, name);
  return child == -1 ? std::string() : TrimmedText(document.ElementText(child));
}

int PlacesOf(const XmlDocument& document, int parent) {
  return std::clamp(static_cast<int>(ReadNumber(ChildText(document, parent, "decimalPlaces"))), 0, 15);
}

double RoundTo(double value, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

std::string Shown(double value, int places) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, places);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

std::string Shortest(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

// The children of the presentation's `list` (variables, formulas).
std::vector<int> Entries(const XmlDocument& document, const char* list, const char* entry) {
  std::vector<int> entries;
  const int presentation = document.FindNext("presentation", -1);
  const int parent = presentation == -1 ? -1 : document.FindDescendant(presentation, presentation, list);
  for (int e = parent == -1 ? -1 : document.FindChild(parent, entry); e != -1;
       e = document.FindSibling(e, entry))
    entries.push_back(e);
  return entries;
}

struct Variable {
  std::string name;
  double value = 0;
  std::string shown;
};

std::vector<Variable> Variables(const XmlDocument& document) {
  std::vector<Variable> variables;
  for (int v : Entries(document, "variables", "variable")) {
    const int places = PlacesOf(document, v);
    const double value = RoundTo(ReadNumber(ChildText(document, v, "min")), places);
    variables.push_back({ChildText(document, v, "name"), value, Shown(value, places)});
  }
  return variables;
}

std::map<std::string, double> ValuesByName(const std::vector<Variable>& variables) {
  std::map<std::string, double> values;
  for (const Variable& v : variables) values[NormalisedAnswer(v.name)] = v.value;
  return values;
}

struct Formula {
  std::string name;
  std::optional<double> answer;  // rounded to its places
  std::string tolerance;
};

std::vector<Formula> Formulas(const XmlDocument& document) {
  const std::map<std::string, double> values = ValuesByName(Variables(document));
  std::vector<Formula> formulas;
  for (int f : Entries(document, "formulas", "formula")) {
    std::optional<double> answer = EvaluateD2lFormula(ChildText(document, f, "formula"), values);
    if (answer) answer = RoundTo(*answer, PlacesOf(document, f));
    formulas.push_back({ChildText(document, f, "name"), answer, ChildText(document, f, "tolerance")});
  }
  return formulas;
}

bool WithinTolerance(double typed, double answer, std::string tolerance) {
  const bool percent = !tolerance.empty() && tolerance.back() == '%';
  if (percent) tolerance.pop_back();
  double amount = std::fabs(ReadNumber(tolerance));
  if (percent) amount = std::fabs(answer) * amount / 100;
  return std::fabs(typed - answer) <= amount + 1e-9;
}

// The [[expression]]s of the item's texts, in order.
std::vector<std::string> Calculations(const XmlDocument& document) {
  std::vector<std::string> found;
  for (int m = document.FindNext("mattext", -1); m != -1; m = document.FindNext("mattext", m)) {
    const std::string text = document.ElementText(m);
    for (size_t open = text.find("[["); open != std::string::npos; open = text.find("[[", open + 2)) {
      const size_t close = text.find("]]", open + 2);
      if (close == std::string::npos) break;
      found.push_back(text.substr(open, close + 2 - open));
    }
  }
  return found;
}

}  // namespace

void FinishSamigoCalculated(FormBuilder& form) {
  const XmlDocument& document = form.Document();
  for (const Formula& formula : Formulas(document)) {
    if (formula.name.empty()) continue;
    const std::string name = form.OpenNamedResponse(formula.name, "strsfs");
    const std::string posted = form.Submitted().Lookup(name);
    form.ReplaceShown("{{" + formula.name + "}}",
                      TextInput(name, form.Submitted().Has(name) ? &posted : nullptr, form.InReview()));
    form.CloseResponse(name, name);
  }
  const std::vector<Variable> variables = Variables(document);
  const std::map<std::string, double> values = ValuesByName(variables);
  for (const std::string& calculation : Calculations(document)) {
    const std::optional<double> value =
        EvaluateD2lFormula(std::string_view(calculation).substr(2, calculation.size() - 4), values);
    if (value) form.ReplaceShown(calculation, Shortest(RoundTo(*value, 6)));
  }
  PlaceholderValues shown;
  for (const Variable& v : variables) shown.emplace(v.name, v.shown);
  form.FillShownPlaceholders('{', '}', shown);
}

bool ScoreSamigoCalculated(ResponseProcessor& processor) {
  const std::vector<Formula> formulas = Formulas(processor.Document());
  if (formulas.empty()) return false;
  int right = 0;
  for (const Formula& formula : formulas) {
    if (!formula.answer) return false;
    const std::optional<std::string> posted = PostedValue(processor, formula.name);
    const std::optional<double> typed = posted ? ReadWholeNumber(*posted) : std::nullopt;
    if (typed && WithinTolerance(*typed, *formula.answer, formula.tolerance)) ++right;
  }
  AwardSamigoShare(processor, static_cast<double>(right) / static_cast<double>(formulas.size()));
  return true;
}

}  // namespace pellmark
