#include "lms/ilias_horizontal_ordering.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/white_space.h"
#include "form/form_text.h"
#include "form/read_number.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "response/number_format.h"
#include "response/response_processor.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

std::string Setting(const XmlDocument& document, std::string_view label) {
  return MetadataEntry(document, document.FindNext("item", -1), label);
}

// The elements in their right order.
std::vector<std::string> Elements(const XmlDocument& document) {
  const std::string text = Setting(document, "ordertext");
  std::string separator = Setting(document, "separator");
  if (separator.empty()) separator = "::";
  std::vector<std::string> elements;
  const auto keep = [&](std::string_view piece) {
    if (!TrimWhiteSpace(piece).empty()) elements.push_back(TrimmedText(piece));
  };
  if (text.find(separator) != std::string::npos) {
    size_t at = 0;
    for (size_t cut = text.find(separator); cut != std::string::npos;
         at = cut + separator.size(), cut = text.find(separator, at))
      keep(std::string_view(text).substr(at, cut - at));
    keep(std::string_view(text).substr(at));
  } else {
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find_first_of(" \t\r\n", at);
      keep(std::string_view(text).substr(at, end == std::string::npos ? end : end - at));
      if (end == std::string::npos) break;
      at = end + 1;
    }
  }
  return elements;
}

// The order shown: alphabetical, each with its right place (from 1).
std::vector<std::pair<std::string, size_t>> Shown(const std::vector<std::string>& elements) {
  std::vector<std::pair<std::string, size_t>> shown;
  for (size_t place = 0; place < elements.size(); ++place)
    shown.emplace_back(elements[place], place + 1);
  std::stable_sort(shown.begin(), shown.end());
  return shown;
}

std::string FieldOf(size_t shownIndex) { return "element" + std::to_string(shownIndex + 1); }

}  // namespace

void FinishIliasHorizontalOrdering(FormBuilder& form) {
  const auto shown = Shown(Elements(form.Document()));
  std::vector<std::pair<std::string, std::string>> places;
  for (size_t place = 1; place <= shown.size(); ++place)
    places.emplace_back(std::to_string(place), std::to_string(place));
  for (size_t i = 0; i < shown.size(); ++i) {
    form.Append("<div>");
    const std::string name = form.OpenNamedResponse(FieldOf(i), "strsfs");
    const std::string posted = form.Submitted().Lookup(name);
    form.Append(SelectInput(name, places, form.Submitted().Has(name) ? &posted : nullptr,
                            form.InReview()));
    form.Append(" " + EscapeHtml(shown[i].first));
    form.CloseResponse(name, name);
    form.Append("</div>\n");
  }
}

// Elements that read the same may swap places.
bool ScoreIliasHorizontalOrdering(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  const std::vector<std::string> elements = Elements(document);
  const auto shown = Shown(elements);
  if (shown.empty()) return false;
  std::vector<std::string> placed(elements.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const std::optional<std::string> posted = PostedValue(processor, FieldOf(i));
    const std::optional<double> place = posted ? ReadWholeNumber(*posted) : std::nullopt;
    if (place && *place >= 1 && *place <= static_cast<double>(placed.size()))
      placed[static_cast<size_t>(*place) - 1] = shown[i].first;
  }
  const double points = ReadNumber(Setting(document, "points"));
  processor.variables.clear();
  processor.variables.push_back({"SCORE", VariableType::Dec, "0", "0", FormatFixed(points)});
  SetScore(processor, placed == elements ? points : 0);
  return true;
}

}  // namespace pellmark
