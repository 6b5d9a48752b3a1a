#include "response/item_rule.h"

namespace pellmark {

bool ItemRule::Score(ResponseProcessor&, const std::string&) const { return false; }

bool ItemRule::TakesAnswers(const std::string&) const { return true; }

bool ItemRule::ScoresWithoutResprocessing(const std::string&) const { return false; }

std::optional<double> ItemRule::QuestionPoints(const XmlDocument&, int) const {
  return std::nullopt;
}

std::vector<KeyAnswer> ItemRule::KeyAnswers(const ResponseProcessor&,
                                            const std::string&) const {
  return {};
}

std::string ItemRule::ScoredAsLine(const std::string& type) const {
  // fill_in_multiple_blanks_question reads as fill-in-multiple-blanks.
  std::string shown = type;
  if (shown.ends_with("_question")) shown.resize(shown.size() - 9);
  for (char& c : shown)
    if (c == '_') c = '-';
  return "Scored as " + std::string(Name()) + " scores " + shown;
}

}  // namespace pellmark
