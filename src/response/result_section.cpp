#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/ascii.h"
#include "form/form_text.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

std::string Headed(FeedbackKind kind, const std::string& content) {
  const bool hint = kind == FeedbackKind::Hint;
  std::string html = hint ? "<div class='hint'><b>Hint</b><br>\n"
                          : "<div class='solution'><b>Solution</b><br>\n";
  html += content;
  html += "</div>\n";
  return html;
}

}  // namespace

void ResponseProcessor::RecordFeedback(int displayfeedback) {
  feedbackIds += document.Attribute(displayfeedback, "linkrefid");
  feedbackIds += '\n';
  feedbackKinds.push_back(
      FeedbackKindNamed(document.Attribute(displayfeedback, "feedbacktype")));
}

void ResponseProcessor::NoteInterpretation(int interpretvar) {
  std::string name = document.Attribute(interpretvar, "varname");
  if (name.empty()) name = "SCORE";
  interpretations_.emplace_back(std::move(name), interpretvar);
}

std::string ResponseProcessor::FeedbackHtml(const ItemControl& control) {
  // The first itemfeedback of each ident, as ItemFeedback finds it.
  std::unordered_map<std::string, int> blocks;
  for (int f = document.FindNext("itemfeedback", -1); f != -1;
       f = document.FindSibling(f, "itemfeedback"))
    blocks.try_emplace(document.Attribute(f, "ident"), f);

  std::string section;
  std::unordered_set<int> shownSolutions;
  std::size_t pos = 0;
  for (std::size_t i = 0; pos < feedbackIds.size(); ++i) {
    std::size_t end = feedbackIds.find('\n', pos);
    if (end == std::string::npos) end = feedbackIds.size();
    const std::string id = feedbackIds.substr(pos, end - pos);
    pos = end + 1;
    auto found = blocks.find(id);
    const int block = found == blocks.end() ? -1 : found->second;
    FeedbackKind kind = i < feedbackKinds.size() ? feedbackKinds[i] : FeedbackKind::Response;
    if (kind == FeedbackKind::Response) kind = HeldFeedbackKind(document, block);
    if (!control.Shows(kind)) continue;
    const std::string html = ItemFeedback(id);
    if (kind == FeedbackKind::Response) {
      section += html;
    } else if (!html.empty()) {
      section += Headed(kind, html);
      if (kind == FeedbackKind::Solution) shownSolutions.insert(block);
    }
  }

  // The worked solution belongs on the result whether or not a condition
  // named it.
  if (!control.Shows(FeedbackKind::Solution)) return section;
  for (int f = document.FindNext("itemfeedback", -1); f != -1;
       f = document.FindSibling(f, "itemfeedback")) {
    const std::string ident = document.Attribute(f, "ident");
    if (blocks[ident] != f || shownSolutions.count(f) != 0 ||
        HeldFeedbackKind(document, f) != FeedbackKind::Solution)
      continue;
    const std::string html = ItemFeedback(ident);
    if (!html.empty()) section += Headed(FeedbackKind::Solution, html);
  }
  return section;
}

std::string ResponseProcessor::VariableNotes(const OutcomeVariable& variable,
                                             std::size_t index) {
  std::string notes;
  if (std::optional<bool> reached = variable.ReachesCutValue()) {
    notes += "<i>Cut value " + variable.cutValue + ": ";
    notes += *reached ? "reached" : "not reached";
    notes += "</i><br>\n";
  }
  // An interpretation belongs to the variable its name finds.
  if (FindVariable(variable.name) != static_cast<int>(index)) return notes;
  for (const auto& [name, interpretvar] : interpretations_) {
    if (name != variable.name || !ViewedByCandidate(document.Attribute(interpretvar, "view")))
      continue;
    notes += "<span class='interpretvar'>" + ContentHtml(interpretvar) + "</span><br>\n";
  }
  return notes;
}

std::string ResponseProcessor::ResultSection() {
  ItemControl control = inheritedControl;
  control.ReadFrom(document, document.FindNext("item", -1));
  std::string section = FeedbackHtml(control);
  section += "<p>";
  for (std::size_t i = 0; i < variables.size(); ++i) {
    const OutcomeVariable& v = variables[i];
    section += v.name;
    section += " = ";
    section += v.value;
    section += "<br>\n";
    section += VariableNotes(v, i);
  }
  section += "</p>\n";
  for (const ScoringModel& model : furtherModels) {
    section += "<p><i>Scoring model " +
               EscapeHtml(model.name.empty() ? std::string("(unnamed)") : model.name) +
               "</i><br>\n";
    for (const OutcomeVariable& v : model.variables)
      section += v.name + " = " + v.value + "<br>\n";
    section += "</p>\n";
  }
  if (!scoredAs.empty()) section += "<p><i>" + scoredAs + "</i></p>\n";
  if (!notes.empty()) section += "<p><i>" + notes + "</i></p>\n";
  if (!errors.empty()) {
    section += "<p><font color='red'><b>Error(s)</b><br/>";
    section += errors;
    section += "</font></p>\n";
  }
  return section;
}

}  // namespace pellmark
