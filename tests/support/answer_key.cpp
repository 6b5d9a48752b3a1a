#include "support/answer_key.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "lms/d2l_formula.h"
#include "render/text_references.h"
#include "form/form_text.h"
#include "support/form_post.h"
#include "xml/xml_document.h"

namespace pellmark::corpus {

namespace {

std::string Trimmed(std::string text) {
  const char* blanks = " \t\r\n";
  size_t start = text.find_first_not_of(blanks);
  if (start == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(blanks);
  return text.substr(start, end - start + 1);
}

// varequal elements below `element`, skipping what sits inside a not.
void CollectVarequals(const XmlDocument& doc, int element,
                      std::vector<std::pair<std::string, std::string>>* out) {
  for (int child = doc.FindChild(element, ""); child != -1;
       child = doc.FindSibling(child, "")) {
    const std::string name = doc.ElementName(child);
    if (name == "not") continue;
    if (name == "varequal") {
      // What a user types: the text with its references decoded.
      out->emplace_back(doc.Attribute(child, "respident"),
                        Trimmed(DecodeTextReferences(doc.ElementText(child), TextUse::Markup,
                                                     /*utf8Page=*/true)));
    } else {
      CollectVarequals(doc, child, out);
    }
  }
}

std::string LabelText(const XmlDocument& doc, const std::string& respident,
                      const std::string& labelIdent) {
  for (const char* kind : {"response_lid", "response_str", "response_num", "response_grp"})
  for (int r = doc.FindNext(kind, -1); r != -1; r = doc.FindNext(kind, r)) {
    if (doc.Attribute(r, "ident") != respident) continue;
    for (int l = doc.FindDescendant(r, r, "response_label"); l != -1;
         l = doc.FindDescendant(r, l, "response_label")) {
      if (doc.Attribute(l, "ident") != labelIdent) continue;
      int text = doc.FindDescendant(l, l, "mattext");
      return text == -1 ? std::string() : Trimmed(doc.ElementText(text));
    }
  }
  return std::string();
}

// The choice of a drop-down that is no response of its own: a place of an
// ordered response ("<response>_<n>" takes its n-th key value), or the
// category an answer goes into ("..._<answer>" takes the response whose key
// lists that answer, among the drop-down's options). `otherwise` if neither.
std::string PlacedOrOrdered(const FormField& field,
                            const std::map<std::string, std::string>& responseOf,
                            const AnswerKey& key, const std::string& otherwise) {
  auto offered = [&](const std::string& value) {
    return std::find(field.options.begin(), field.options.end(), value) != field.options.end();
  };
  const size_t cut = field.name.rfind('_');
  if (cut != std::string::npos) {
    auto ordered = responseOf.find(field.name.substr(0, cut));
    const std::string place = field.name.substr(cut + 1);
    if (ordered != responseOf.end() && !place.empty() &&
        place.find_first_not_of("0123456789") == std::string::npos) {
      const std::vector<std::string>& order = key.values.at(ordered->second);
      const size_t n = std::stoul(place);
      if (n >= 1 && n <= order.size() && offered(order[n - 1])) return order[n - 1];
    }
  }
  for (const auto& [respident, values] : key.values) {
    if (!offered(respident)) continue;
    for (const std::string& answer : values)
      if (field.name.ends_with("_" + EncodeIdentifier(answer))) return respident;
  }
  return otherwise;
}

// The ident of the response that `respident` names: the response itself,
// or the response holding a label of that ident (D2L's short answers name
// their box that way).
std::string ResponseNamed(const XmlDocument& doc, const std::string& respident) {
  for (const char* kind : {"response_lid", "response_str", "response_num", "response_grp"})
    for (int r = doc.FindNext(kind, -1); r != -1; r = doc.FindNext(kind, r))
      if (doc.Attribute(r, "ident") == respident) return respident;
  for (const char* kind : {"response_lid", "response_str", "response_num", "response_grp"})
    for (int r = doc.FindNext(kind, -1); r != -1; r = doc.FindNext(kind, r))
      for (int l = doc.FindDescendant(r, r, "response_label"); l != -1;
           l = doc.FindDescendant(r, l, "response_label"))
        if (doc.Attribute(l, "ident") == respident) return doc.Attribute(r, "ident");
  return respident;
}

}  // namespace

AnswerKey KeyOf(std::string_view itemXml) {
  XmlDocument doc;
  doc.Parse(std::string(itemXml));
  AnswerKey key;
  int decvar = doc.FindNext("decvar", -1);
  key.scoreVariable = decvar == -1 ? "" : doc.Attribute(decvar, "varname");
  if (key.scoreVariable.empty()) key.scoreVariable = "SCORE";
  if (decvar != -1) key.maxValue = doc.Attribute(decvar, "maxvalue");
  // A setvar without varname sets SCORE; where the item declares another
  // variable and no SCORE, it can only mean the declared one.
  bool declaresScore = decvar == -1;
  for (int d = decvar; d != -1 && !declaresScore; d = doc.FindNext("decvar", d)) {
    const std::string name = doc.Attribute(d, "varname");
    declaresScore = name.empty() || name == "SCORE";
  }
  const std::string unnamed = declaresScore ? "SCORE" : key.scoreVariable;

  // What each respcondition raises: variable, amount, whether it sets.
  struct Raise {
    std::string variable;
    double amount;
    bool sets;
    int rc;
  };
  std::vector<Raise> raises;
  for (int rc = doc.FindNext("respcondition", -1); rc != -1;
       rc = doc.FindNext("respcondition", rc)) {
    for (int set = doc.FindChild(rc, "setvar"); set != -1; set = doc.FindSibling(set, "setvar")) {
      std::string variable = doc.Attribute(set, "varname");
      if (variable.empty()) variable = unnamed;
      const std::string action = doc.Attribute(set, "action");
      const double amount = std::atof(doc.ElementText(set).c_str());
      if (amount > 0 && (action.empty() || action == "Set" || action == "Add")) {
        raises.push_back({variable, amount, action != "Add", rc});
        break;
      }
    }
  }
  // An item whose conditions raise only a variable it never declares
  // (Canvas ordering declares ORDERSCORE and sets SCORE) is scored in that
  // one; its maximum is the most a condition sets it to.
  auto raisesVariable = [&](const std::string& name) {
    return std::any_of(raises.begin(), raises.end(),
                       [&](const Raise& r) { return r.variable == name; });
  };
  if (!raises.empty() && !raisesVariable(key.scoreVariable)) {
    key.scoreVariable = raises.front().variable;
    key.maxValue.clear();
    bool declared = false;
    for (int d = doc.FindNext("decvar", -1); d != -1; d = doc.FindNext("decvar", d))
      if (doc.Attribute(d, "varname") == key.scoreVariable) {
        declared = true;
        key.maxValue = doc.Attribute(d, "maxvalue");
      }
    double most = 0;
    for (const Raise& r : raises)
      if (r.variable == key.scoreVariable && r.sets) most = std::max(most, r.amount);
    if (!declared && most > 0) key.maxValue = std::to_string(most);
  }
  // Respconditions that raise the score, the highest raise first.
  std::vector<std::pair<double, int>> scoring;
  bool adds = false;
  double added = 0;  // the raises that add, together
  for (const Raise& r : raises)
    if (r.variable == key.scoreVariable) {
      scoring.emplace_back(r.amount, r.rc);
      if (!r.sets) {
        adds = true;
        added += r.amount;
      }
    }
  std::stable_sort(scoring.begin(), scoring.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  if (!adds && !scoring.empty()) key.largestSet = scoring.front().first;
  for (const auto& [amount, rc] : scoring) {
    std::vector<std::pair<std::string, std::string>> pairs;
    CollectVarequals(doc, doc.FindChild(rc, "conditionvar"), &pairs);
    for (auto& [respident, value] : pairs) {
      auto& values = key.values[ResponseNamed(doc, Trimmed(respident))];
      if (std::find(values.begin(), values.end(), value) == values.end())
        values.push_back(value);
    }
  }
  // An item that declares no maximum and raises by adding reaches what
  // its raises add up to.
  if (key.maxValue.empty() && adds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", added);
    key.maxValue = text;
  }
  for (const auto& [respident, values] : key.values)
    for (int r = doc.FindNext("response_lid", -1); r != -1; r = doc.FindNext("response_lid", r)) {
      if (doc.Attribute(r, "ident") != respident) continue;
      for (const std::string& value : values) {
        bool labelled = false;
        for (int l = doc.FindDescendant(r, r, "response_label"); l != -1 && !labelled;
             l = doc.FindDescendant(r, l, "response_label"))
          labelled = doc.Attribute(l, "ident") == value;
        if (!labelled) key.missingLabels.push_back(value);
      }
    }
  // Canvas keeps a calculated question's answers in its variable sets.
  int answer = doc.FindNext("var_set", -1);
  answer = answer == -1 ? -1 : doc.FindChild(answer, "answer");
  int entry = doc.FindNext("response_str", -1);
  if (answer != -1 && entry != -1)
    key.values[doc.Attribute(entry, "ident")] = {Trimmed(doc.ElementText(answer))};
  // D2L keeps an Arithmetic question's answer as a formula of its
  // variables (each drawn from a range; its lowest value is one it can
  // draw), and the units apart.
  int extension = doc.FindNext("respcond_extension", -1);
  int formula = extension == -1 ? -1 : doc.FindChild(extension, "formula");
  int number = doc.FindNext("response_num", -1);
  if (formula != -1 && number != -1) {
    std::map<std::string, double> variables;
    for (int v = doc.FindNext("variable", -1); v != -1; v = doc.FindNext("variable", v)) {
      std::string name = doc.Attribute(v, "name");
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      variables[name] = std::atof(doc.ElementText(doc.FindChild(v, "minvalue")).c_str());
    }
    if (std::optional<double> answer = EvaluateD2lFormula(doc.ElementText(formula), variables)) {
      char text[64];
      std::snprintf(text, sizeof text, "%.10g", *answer);
      key.values[doc.Attribute(number, "ident")] = {text};
    }
    int units = doc.FindChild(extension, "units");
    int unitsEntry = doc.FindNext("response_str", -1);
    if (units != -1 && unitsEntry != -1)
      key.values[doc.Attribute(unitsEntry, "ident")] = {Trimmed(doc.ElementText(units))};
  }
  return key;
}

std::string KeyedFormBody(std::string_view html, std::string_view itemXml,
                          const AnswerKey& key) {
  XmlDocument doc;
  doc.Parse(std::string(itemXml));
  // Field name -> response ident, as the renderer names item 0's fields.
  std::map<std::string, std::string> responseOf;
  for (const auto& [respident, values] : key.values)
    responseOf["itm0_" + EncodeIdentifier(respident)] = respident;
  auto keyFor = [&](const std::string& field) -> const std::vector<std::string>* {
    auto found = responseOf.find(field);
    return found == responseOf.end() ? nullptr : &key.values.at(found->second);
  };

  std::string body;
  auto post = [&body](const std::string& name, const std::string& value) {
    if (!body.empty()) body.push_back('&');
    body += FormUrlEncode(name) + "=" + FormUrlEncode(value);
  };
  for (const FormField& f : ReadFormFields(html)) {
    if (f.disabled || f.name.empty()) continue;
    const std::vector<std::string>* values = keyFor(f.name);
    if (f.type == "hidden") {
      post(f.name, values != nullptr && !values->empty() ? values->front() : f.value);
    } else if (f.type == "radio") {
      if (values != nullptr && !values->empty() && values->front() == f.value) post(f.name, f.value);
    } else if (f.type == "checkbox") {
      // A box is named by its response alone (a single label) or followed by its value.
      const std::vector<std::string>* boxes = keyFor(f.name);
      if (boxes == nullptr && f.name.size() > f.value.size())
        boxes = keyFor(f.name.substr(0, f.name.size() - f.value.size() - 1));
      if (boxes != nullptr && std::find(boxes->begin(), boxes->end(), f.value) != boxes->end())
        post(f.name, f.value);
    } else if (f.type == "select") {
      std::string chosen = f.value;
      if (values == nullptr) chosen = PlacedOrOrdered(f, responseOf, key, chosen);
      if (values != nullptr)
        for (const std::string& v : *values)
          if (std::find(f.options.begin(), f.options.end(), v) != f.options.end()) {
            chosen = v;
            break;
          }
      post(f.name, chosen);
    } else if (values != nullptr && !values->empty()) {
      const std::string label = LabelText(doc, responseOf[f.name], values->front());
      post(f.name, label.empty() ? values->front() : label);
    } else if (f.type == "text" || f.type == "textarea" || f.type == "range") {
      post(f.name, f.value);
    }
  }
  post("Submit", "Submit");
  return body;
}

std::string ShownValue(std::string_view html, const std::string& variable) {
  const std::string line = variable + " = ";
  size_t at = html.rfind("<p>" + line);
  if (at == std::string_view::npos) at = html.rfind("\n" + line);
  if (at == std::string_view::npos) return std::string();
  at = html.find(line, at) + line.size();
  const size_t end = html.find("<br>", at);
  return std::string(html.substr(at, end == std::string_view::npos ? 0 : end - at));
}

}  // namespace pellmark::corpus
