// A response element: its hidden fields, its type string, and the shape
// that draws it.

#include <algorithm>
#include <iterator>

#include "render/item_renderer.h"
#include "common/ascii.h"
#include "render/response_info_address.h"

namespace pellmark {

namespace {

// A function that draws one response shape into the output.
using RenderShape = void (ItemRenderer::*)(int response, int32_t code);

struct ResponseShape {
  int32_t code;
  RenderShape render;
};

}  // namespace

void ItemRenderer::RenderResponse(int response) {
  // An LMS rule draws the question types it knows itself.
  if (formRule_ != nullptr && formRule_->RenderResponse(*this, ruleType_, response)) return;
  RenderResponseAs(response, ResponseTypeString(response));
}

void ItemRenderer::RenderResponseAs(int response, const std::string& type) {
  // The shapes the renderer draws, by type code. A new shape is one row
  // here, its code in kSupportedResponseCodes, and its own Render function
  // in a file of its own. Other whole codes go to their pairing's shape.
  static constexpr ResponseShape kShapes[] = {
      {ResponseCodeLidSingleChoice, &ItemRenderer::RenderResponseLid},
      {ResponseCodeLidMultipleChoice, &ItemRenderer::RenderResponseLid},
      {ResponseCodeStrSingleFib, &ItemRenderer::RenderEntryResponse},
      {ResponseCodeNumSingleFib, &ItemRenderer::RenderEntryResponse},
      {ResponseCodeXyHotspot, &ItemRenderer::RenderXyHotspot},
      {ResponseCodeXyHotspotAreas, &ItemRenderer::RenderXyHotspot},
      {ResponseCodeXyHotspotBare, &ItemRenderer::RenderXyHotspot},
      {ResponseCodeLidSingleHotspot, &ItemRenderer::RenderHotspotChoice},
      {ResponseCodeLidMultipleHotspot, &ItemRenderer::RenderHotspotChoice},
      {ResponseCodeNumSlider, &ItemRenderer::RenderSlider},
      {ResponseCodeNumSliderBare, &ItemRenderer::RenderSlider},
      {ResponseCodeLidOrdered, &ItemRenderer::RenderOrdered},
      {ResponseCodeStrOrdered, &ItemRenderer::RenderOrdered},
      {ResponseCodeGrpMultiple, &ItemRenderer::RenderGroup},
      {ResponseCodeGrpSingle, &ItemRenderer::RenderGroup},
      {ResponseCodeStrBareFib, &ItemRenderer::RenderBareFib},
      {ResponseCodeNumBareFib, &ItemRenderer::RenderBareFib},
      {ResponseCodeLidSingleLabel, &ItemRenderer::RenderLoneLabel},
      {ResponseCodeLidMultipleOneLabel, &ItemRenderer::RenderLoneLabel},
      {ResponseCodeLidSliderStops, &ItemRenderer::RenderHotspotChoice},
      // One entry field: the order of one answer is no question.
      {ResponseCodeStrOrderedFib, &ItemRenderer::RenderEntryResponse},
  };
  static_assert(std::size(kShapes) == std::size(kSupportedResponseCodes) &&
                    std::equal(std::begin(kShapes), std::end(kShapes),
                               std::begin(kSupportedResponseCodes),
                               [](const ResponseShape& shape, int32_t code) { return shape.code == code; }),
                "every supported response code has one shape, in the order of the list");
  const std::string name = OpenResponse(response, type);
  responseInputs.clear();
  const int32_t code = ResponseTypeCode(type);
  const ResponseShape* shape = nullptr;
  for (const ResponseShape& candidate : kShapes) {
    if (candidate.code == code) shape = &candidate;
  }
  if (shape != nullptr) {
    (this->*shape->render)(response, code);
  } else if (IsSupportedResponseCode(code)) {
    RenderPairing(response, code);
  } else if (document.ElementName(RenderElementOf(response)) == "render_extension") {
    RenderRenderExtension(response);
  } else {
    // The type string is made from the file's element names.
    output += "This response type (code " + EscapeHtml(type) +
              ") can not be rendered (yet).<br>";
    output += "<a href='" +
              EscapeApostrophes(ResponseInfoAddress() + "/QTI/respview.php?name=" + type) +
              "' target='_new'>Details and discussion</a><br>";
  }
  CloseResponse(name, responseInputs);
}

std::string ItemRenderer::OpenResponse(int response, std::string_view typeString) {
  // Some exports name a response by its respident alone.
  std::string ident = document.Attribute(response, "ident");
  if (ident.empty()) ident = document.Attribute(response, "respident");
  return OpenNamedResponse(ident, typeString);
}

std::string ItemRenderer::OpenNamedResponse(std::string_view ident, std::string_view typeString) {
  const std::string name = FieldName(ident);
  responseIdents += name + " ";
  output += "<input type='hidden' name='" + name + "_rcode' value='";
  output += EscapeApostrophes(typeString);
  output += "'>\n";
  return name;
}

void ItemRenderer::CloseResponse(const std::string& name, std::string_view inputs) {
  output += "<input type='hidden' name='" + name + "_rinputs' value='" +
            EscapeApostrophes(inputs) + "'>\n";
}

bool ItemRenderer::ReplaceShown(std::string_view placeholder, std::string_view html) {
  const size_t at = output.find(placeholder);
  if (at == std::string::npos) return false;
  output.replace(at, placeholder.size(), html);
  // What was filled before stays behind the mark, the new HTML too.
  if (at < placeholdersFilledUpTo_) {
    placeholdersFilledUpTo_ = placeholdersFilledUpTo_ >= at + placeholder.size()
                                  ? placeholdersFilledUpTo_ - placeholder.size() + html.size()
                                  : at + html.size();
  }
  return true;
}

void ItemRenderer::FillShownPlaceholders(char open, char close,
                                         const PlaceholderValues& values) {
  const std::string unfilled = output.substr(placeholdersFilledUpTo_);
  output.resize(placeholdersFilledUpTo_);
  AppendWithPlaceholdersFilled(unfilled, open, close, values, &output);
  placeholdersFilledUpTo_ = output.size();
}

std::string ItemRenderer::ResponseTypeString(int response) {
  const std::string elementName = document.ElementName(response);
  // A name too short to hold "response_" has no kind letters; the string
  // then starts with the cardinality letter and can never read as one of
  // the renderable codes.
  std::string type = elementName.size() > 9 ? elementName.substr(9) : "";

  const std::string cardinality = document.Attribute(response, "rcardinality");
  if (EqualsIgnoringAsciiCase(cardinality, "Multiple")) type += 'm';
  else if (EqualsIgnoringAsciiCase(cardinality, "Ordered")) type += 'o';
  else if (cardinality.empty() || EqualsIgnoringAsciiCase(cardinality, "Single")) type += 's';
  else type += '_';

  int render = document.FindChild(response, "");
  if (document.ElementName(render) == "material") {
    render = document.FindSibling(render, "");
  }
  // Without an eighth character there is no render letter; the count letter
  // then moves up one place and the code's last digit stays 0, so such a
  // response is reported as not renderable.
  const std::string renderName = document.ElementName(render);
  if (renderName.size() > 7) type += renderName[7];

  int labels = 0;
  for (int k = document.FindDescendant(render, render, "response_label");
       k != -1 && labels < 2;
       k = document.FindDescendant(render, k, "response_label")) {
    ++labels;
  }
  type += labels == 0 ? 'z' : labels == 1 ? 's' : 'm';
  return type;
}

std::string ItemRenderer::ChoiceListHtml(int list, const std::string& name, int32_t code,
                                         std::string* inputs) {
  responseInputs.clear();
  std::string html = RenderChoice(list, name, code, false, nullptr);
  *inputs = responseInputs;
  return html;
}

}  // namespace pellmark
