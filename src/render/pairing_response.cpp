// Every pairing of a response kind and a render, at every cardinality,
// that has no shape of its own: each goes to the shape that answers it.

#include <algorithm>

#include "render/item_renderer.h"

namespace pellmark {

void ItemRenderer::RenderPairing(int response, int32_t code) {
  const int32_t kind = code & ResponseKindMask;
  const bool labelled = (code & ResponseLabelCountMask) != ResponseNoLabel;
  switch (code & ResponseRenderMask) {
    case ResponseRenderChoice:
      // A group pairs each source label with a target.
      if (kind == ResponseKindGrp) return RenderGroup(response, code);
      if (kind == ResponseKindXy && !labelled) return RenderPoints(response, code);
      return RenderLabelChoices(response, code);
    case ResponseRenderHotspot:
      if (kind == ResponseKindXy) return RenderPoints(response, code);
      return RenderLabelChoices(response, code);
    case ResponseRenderSlider:
      // Labels are the slider's stops to choose; a number is answered by
      // sliding, its labels marking the values they stand at.
      if (labelled && kind != ResponseKindNum) return RenderLabelChoices(response, code);
      if (kind == ResponseKindXy) return RenderPoints(response, code);
      return RenderSliders(response, code);
    default:
      // Typed: a label's text or ident, a point, a text or a number.
      if (kind == ResponseKindLid || kind == ResponseKindGrp) return RenderTypedLabels(response, code);
      if (kind == ResponseKindXy) return RenderPoints(response, code);
      return RenderEntryFields(response, code);
  }
}

void ItemRenderer::RenderLabelChoices(int response, int32_t code) {
  const int32_t cardinality = code & ResponseCardinalityMask;
  if (cardinality == ResponseOrdered) return RenderOrdered(response, code);
  if ((code & ResponseRenderMask) == ResponseRenderChoice) {
    return RenderResponseLid(response, cardinality == ResponseSingle
                                           ? ResponseCodeLidSingleChoice
                                           : ResponseCodeLidMultipleChoice);
  }
  RenderHotspotChoice(response, code);
}

int ItemRenderer::RenderElementOf(int response) const {
  for (int child = document.FindChild(response, ""); child != -1;
       child = document.FindSibling(child, "")) {
    if (document.ElementName(child).starts_with("render_")) return child;
  }
  return -1;
}

int ItemRenderer::AnswerPlaces(int response, int32_t code) const {
  if ((code & ResponseCardinalityMask) == ResponseSingle) return 1;
  const int render = RenderElementOf(response);
  int places = document.AttributeInt(render, "maxnumber", 0);
  if (places < 1) {
    places = 0;
    for (int label = document.FindDescendant(render, render, "response_label");
         label != -1 && places < kMostAnswerPlaces;
         label = document.FindDescendant(render, label, "response_label"))
      ++places;
  }
  if (places < 1) places = kDefaultAnswerPlaces;
  return std::min(places, kMostAnswerPlaces);
}

}  // namespace pellmark
