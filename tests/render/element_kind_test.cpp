/*
 * Checks how ElementKindOf turns an element name into a kind constant. Full keywords give their
 * own kind. A shorter name gives the first keyword it begins, so even the empty name gives a kind.
 * A name that no keyword begins with gives -1, whether it is longer, cased differently or
 * prefixed.
 */
#include "render/element_kind.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(ElementKindTest, NamesSelectTheFirstKeywordTheyBegin) {
  struct Case {
    const char* name;
    int expected;
  };
  // expected is an int rather than the enum so that -1, the result for no match, can sit in the
  // same table as the kind constants.
  const Case cases[] = {
      {"altmaterial", ElementAltmaterial},
      {"flow", ElementFlow},
      {"flow_label", ElementFlowLabel},
      {"flow_mat", ElementFlowMat},
      {"material", ElementMaterial},
      {"mattext", ElementMattext},
      {"render_fib", ElementRenderFib},
      {"response_xy", ElementResponseXy},
      {"solutionmaterial", ElementSolutionmaterial},
      {"mat_extension", ElementMatExtension},
      {"material_ref", ElementMatExtension},
      // Shorter names take the first keyword they begin.
      {"mat", ElementMatapplet},
      {"matb", ElementMatbreak},
      {"hint", ElementHintmaterial},
      {"response", ElementResponseGrp},
      {"response_l", ElementResponseLabel},
      {"f", ElementFlow},
      {"", ElementAltmaterial},
      // Longer, differently cased or prefixed names match nothing.
      {"flows", -1},
      {"Material", -1},
      {"qti:material", -1},
      {"hint", ElementHintmaterial},
      {"itemfeedback", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ElementKindOf(c.name), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
