#ifndef PELLMARK_RENDER_ELEMENT_KIND_H_
#define PELLMARK_RENDER_ELEMENT_KIND_H_

#include <string_view>

namespace pellmark {

// The renderer's classification of QTI element names. A name selects the
// first keyword, in this order, that begins with it ("mat" is
// ElementMatapplet); a name that begins no keyword has kind -1.
enum ElementKind : int {
  ElementAltmaterial = 0,
  ElementFlow = 1,
  ElementFlowLabel = 2,
  ElementFlowMat = 3,
  ElementMatapplet = 4,
  ElementMatapplication = 5,
  ElementMataudio = 6,
  ElementMatbreak = 7,
  ElementMatemtext = 8,
  ElementMaterial = 9,
  ElementMatimage = 10,
  ElementMatref = 11,
  ElementMattext = 12,
  ElementMatvideo = 13,
  ElementQticomment = 14,
  ElementRenderChoice = 15,
  ElementRenderFib = 16,
  ElementRenderHotspot = 17,
  ElementRenderSlider = 18,
  ElementResponseGrp = 19,
  ElementResponseLabel = 20,
  ElementResponseLid = 21,
  ElementResponseNa = 22,
  ElementResponseNum = 23,
  ElementResponseStr = 24,
  ElementResponseXy = 25,
  ElementSolution = 26,
  ElementHintmaterial = 27,
  ElementSolutionmaterial = 28,
  ElementMatExtension = 29,  // also material_ref
};

// The kind of `name`, or -1.
int ElementKindOf(std::string_view name);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_ELEMENT_KIND_H_
