// The marked stops of a slider over numbers: its labels, each at the value
// it holds (rrange Exact) or over the values it spans (rrange Range), or,
// when it has none and steplabel says so, every step with its number.

#include <cstdio>
#include <cstdlib>

#include "common/ascii.h"
#include "common/white_space.h"
#include "render/item_renderer.h"
#include "render/text_element.h"

namespace pellmark {

namespace {

bool ReadNumber(std::string_view text, double* number) {
  const std::string copy(TrimWhiteSpace(text));
  if (copy.empty()) return false;
  char* end = nullptr;
  *number = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

std::string NumberText(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", number);
  return text;
}

// "13-15", "13 - 15", "-3--1": the two ends of a range, a "-" after the
// first number being the one between them.
bool ReadRange(std::string_view text, double* low, double* high) {
  for (size_t dash = text.find('-', 1); dash != std::string_view::npos;
       dash = text.find('-', dash + 1)) {
    if (ReadNumber(text.substr(0, dash), low) && ReadNumber(text.substr(dash + 1), high))
      return true;
  }
  return false;
}

}  // namespace

std::vector<ItemRenderer::SliderStop> ItemRenderer::SliderStopsOf(int slider) {
  std::vector<SliderStop> stops;
  for (int label = document.FindDescendant(slider, slider, "response_label");
       label != -1 && stops.size() < kMostSliderStops;
       label = document.FindDescendant(slider, label, "response_label")) {
    SliderStop stop;
    const std::string written = TrimmedText(document.ElementText(label));
    stop.shown = LabelContentHtml(label);
    if (written.empty() && stop.shown.empty()) continue;
    double low = 0;
    double high = 0;
    if (EqualsIgnoringAsciiCase(document.Attribute(label, "rrange"), "Range") &&
        ReadRange(written, &low, &high)) {
      stop.ticks = {NumberText(low), NumberText(high)};
      stop.value = NumberText(low) + " to " + NumberText(high);
    } else {
      if (ReadNumber(written, &low)) stop.ticks = {NumberText(low)};
      stop.value = ShownElementText(document, label, TextUse::Plain, Utf8Page());
    }
    stops.push_back(std::move(stop));
  }
  if (!stops.empty() || !EqualsIgnoringAsciiCase(document.Attribute(slider, "steplabel"), "Yes"))
    return stops;
  // No labels of its own: each step is named by its number.
  double lower = 0;
  double upper = 0;
  double step = 1;
  if (!ReadNumber(document.Attribute(slider, "lowerbound"), &lower) ||
      !ReadNumber(document.Attribute(slider, "upperbound"), &upper))
    return stops;
  const std::string stepText = document.Attribute(slider, "step");
  if (!stepText.empty() && (!ReadNumber(stepText, &step) || !(step > 0))) return stops;
  for (size_t n = 0; n < kMostSliderStops; ++n) {
    const double at = lower + static_cast<double>(n) * step;
    if (at > upper + step * 1e-9) break;
    stops.push_back(SliderStop{NumberText(at), "", {NumberText(at)}});
  }
  return stops;
}

std::string ItemRenderer::SliderStopList(const std::string& field,
                                         const std::vector<SliderStop>& stops) const {
  std::string s = "<datalist id='" + EscapeApostrophes(field) + "_stops'>";
  for (const SliderStop& stop : stops) {
    for (const std::string& tick : stop.ticks) s += "<option value='" + tick + "'>";
  }
  return s + "</datalist>";
}

std::string ItemRenderer::SliderStopsLine(const std::vector<SliderStop>& stops) const {
  std::string s = "<div>Stops: ";
  for (size_t i = 0; i < stops.size(); ++i) {
    if (i > 0) s += ", ";
    s += stops[i].value;
    if (!stops[i].shown.empty()) {
      s += stops[i].value.empty() ? "" : " ";
      s += "(" + stops[i].shown + ")";
    }
  }
  return s + "</div>\n";
}

}  // namespace pellmark
