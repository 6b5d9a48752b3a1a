#include "lms/ilias_error_text.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "form/form_text.h"
#include "form/read_number.h"
#include "form/submitted_form.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "response/number_format.h"
#include "response/response_processor.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr std::string_view kResponse = "errortext";

std::string Setting(const XmlDocument& document, std::string_view label) {
  return MetadataEntry(document, document.FindNext("item", -1), label);
}

struct Word {
  std::string shown;
  int error = -1;  // the marked error it belongs to; -1 for a right word
};

// The text's words, markers taken off, each marked error numbered.
std::vector<Word> Words(const std::string& text, int* errors) {
  std::vector<Word> words;
  int passage = -1;
  *errors = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
    std::string token = text.substr(at, end - at);
    at = end + 1;
    if (token.empty()) continue;
    int error = passage;
    if (token.starts_with("((")) {
      token.erase(0, 2);
      passage = error = (*errors)++;
    } else if (passage == -1 && token.size() > 1 && token.front() == '#') {
      token.erase(0, 1);
      error = (*errors)++;
    }
    const size_t close = token.find("))");
    if (close != std::string::npos && passage != -1) {
      token.erase(close, 2);
      passage = -1;
    }
    if (!token.empty()) words.push_back({token, error});
  }
  return words;
}

// A PHP-serialised value's scalars, in order ("s:5:\"quick\";d:1;" and the
// arrays around them): enough to read errordata's lists of three.
std::vector<std::string> SerialisedScalars(std::string_view text) {
  std::vector<std::string> scalars;
  size_t at = 0;
  while (at + 1 < text.size()) {
    const char kind = text[at];
    if (text[at + 1] != ':' || (kind != 's' && kind != 'i' && kind != 'd' && kind != 'b')) {
      ++at;
      continue;
    }
    const size_t colon = text.find(':', at + 2), semicolon = text.find(';', at + 2);
    if (kind == 's' && colon != std::string_view::npos && colon + 1 < text.size()) {
      const size_t length = static_cast<size_t>(ReadNumber(text.substr(at + 2, colon - at - 2)));
      if (length > text.size() - colon - 2) break;
      scalars.emplace_back(text.substr(colon + 2, length));
      at = colon + 2 + length + 2;
    } else if (semicolon != std::string_view::npos) {
      scalars.emplace_back(text.substr(at + 2, semicolon - at - 2));
      at = semicolon + 1;
    } else {
      break;
    }
  }
  return scalars;
}

// Each error's points, by the wrong text it is written with.
std::vector<std::pair<std::string, double>> ErrorPoints(const XmlDocument& document) {
  // Array keys are integers too: [i:0, s:right, i:1, s:wrong, i:2, d:points]
  // after an outer key; the strings and the number after them are what count.
  const std::vector<std::string> scalars = SerialisedScalars(Setting(document, "errordata"));
  std::vector<std::pair<std::string, double>> points;
  for (size_t i = 0; i + 5 < scalars.size(); ++i) {
    if (scalars[i] != "0" || scalars[i + 2] != "1" || scalars[i + 4] != "2") continue;
    points.emplace_back(scalars[i + 3], ReadNumber(scalars[i + 5]));
    i += 5;
  }
  return points;
}

// The points of error `index` (counted in the text) whose words are `shown`.
double PointsOf(const std::vector<std::pair<std::string, double>>& errorPoints,
                const std::string& shown, int index) {
  for (const auto& [wrong, points] : errorPoints)
    if (TrimmedText(wrong) == shown) return points;
  return index < static_cast<int>(errorPoints.size()) ? errorPoints[static_cast<size_t>(index)].second : 1;
}

}  // namespace

void FinishIliasErrorText(FormBuilder& form) {
  int errors = 0;
  const std::vector<Word> words = Words(Setting(form.Document(), "errortext"), &errors);
  if (words.empty()) return;
  const std::string name = form.OpenNamedResponse(kResponse, "lidmcm");
  std::string inputs;
  form.Append("<p>");
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string box = name + "_" + std::to_string(i + 1);
    const std::string value = std::to_string(i + 1);
    const bool ticked = form.Submitted().Lookup(box) == value;
    form.Append("<label><input type='checkbox' name='" + box + "' value='" + value + "'" +
                (ticked ? " checked" : "") + (form.InReview() ? " disabled" : "") + ">" +
                EscapeHtml(words[i].shown) + "</label> ");
    inputs += box + " ";
  }
  form.Append("</p>\n");
  form.CloseResponse(name, inputs);
}

bool ScoreIliasErrorText(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  int errors = 0;
  const std::vector<Word> words = Words(Setting(document, "errortext"), &errors);
  if (words.empty()) return false;
  const std::set<std::string> ticked = PostedValues(processor, kResponse);
  const std::vector<std::pair<std::string, double>> errorPoints = ErrorPoints(document);
  const double pointsWrong = ReadNumber(Setting(document, "points_wrong"));
  std::vector<bool> found(static_cast<size_t>(errors), true);
  std::vector<std::string> errorText(static_cast<size_t>(errors));
  double total = 0, maximum = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const bool isTicked = ticked.count(std::to_string(i + 1)) != 0;
    if (words[i].error == -1) {
      if (isTicked) total += pointsWrong;
      continue;
    }
    const size_t error = static_cast<size_t>(words[i].error);
    found[error] = found[error] && isTicked;
    errorText[error] += (errorText[error].empty() ? "" : " ") + words[i].shown;
  }
  for (size_t error = 0; error < found.size(); ++error) {
    const double points = PointsOf(errorPoints, errorText[error], static_cast<int>(error));
    maximum += points;
    if (found[error]) total += points;
  }
  processor.variables.clear();
  processor.variables.push_back({"SCORE", VariableType::Dec, "0", "0", FormatFixed(maximum)});
  SetScore(processor, std::max(0.0, total));
  return true;
}

}  // namespace pellmark
