#include "render/item_renderer.h"

namespace pellmark {

bool ItemRenderer::RenderFurtherShape(int response, int32_t code, const std::string& name) {
  switch (code) {
    case ResponseCodeXyHotspot:
    case ResponseCodeXyHotspotAreas:
    case ResponseCodeXyHotspotBare:
      RenderXyHotspot(response, name);
      return true;
    case ResponseCodeLidSingleHotspot:
    case ResponseCodeLidMultipleHotspot:
      RenderHotspotChoice(response, code, name);
      return true;
    case ResponseCodeNumSlider:
    case ResponseCodeNumSliderBare:
      RenderSlider(response, name);
      return true;
    case ResponseCodeLidOrdered:
    case ResponseCodeStrOrdered:
      RenderOrdered(response, name);
      return true;
    case ResponseCodeGrpMultiple:
    case ResponseCodeGrpSingle:
      RenderGroup(response, name);
      return true;
    case ResponseCodeStrBareFib:
    case ResponseCodeNumBareFib:
      RenderBareFib(response, name);
      return true;
    case ResponseCodeLidSingleLabel:
    case ResponseCodeLidMultipleOneLabel:
      RenderLoneLabel(response, name);
      return true;
    default:
      return false;
  }
}

}  // namespace pellmark
