#include "render/element_kind.h"

#include <array>

namespace pellmark {

namespace {

struct Keyword {
  std::string_view word;
  int kind;
};

// Order matters: a short name selects the first keyword it begins.
constexpr std::array<Keyword, 31> kKeywords = {{
    {"altmaterial", ElementAltmaterial},
    {"flow", ElementFlow},
    {"flow_label", ElementFlowLabel},
    {"flow_mat", ElementFlowMat},
    {"matapplet", ElementMatapplet},
    {"matapplication", ElementMatapplication},
    {"mataudio", ElementMataudio},
    {"matbreak", ElementMatbreak},
    {"matemtext", ElementMatemtext},
    {"material", ElementMaterial},
    {"matimage", ElementMatimage},
    {"matref", ElementMatref},
    {"mattext", ElementMattext},
    {"matvideo", ElementMatvideo},
    {"qticomment", ElementQticomment},
    {"render_choice", ElementRenderChoice},
    {"render_fib", ElementRenderFib},
    {"render_hotspot", ElementRenderHotspot},
    {"render_slider", ElementRenderSlider},
    {"response_grp", ElementResponseGrp},
    {"response_label", ElementResponseLabel},
    {"response_lid", ElementResponseLid},
    {"response_na", ElementResponseNa},
    {"response_num", ElementResponseNum},
    {"response_str", ElementResponseStr},
    {"response_xy", ElementResponseXy},
    {"solution", ElementSolution},
    {"hintmaterial", ElementHintmaterial},
    {"solutionmaterial", ElementSolutionmaterial},
    {"mat_extension", ElementMatExtension},
    {"material_ref", ElementMatExtension},
}};

}  // namespace

int ElementKindOf(std::string_view name) {
  for (const Keyword& keyword : kKeywords) {
    if (keyword.word.starts_with(name)) return keyword.kind;
  }
  return -1;
}

}  // namespace pellmark
