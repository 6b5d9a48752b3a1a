#ifndef PELLMARK_QTI2_QTI2_TEMPLATE_H_
#define PELLMARK_QTI2_QTI2_TEMPLATE_H_

#include "qti2/qti2_expression.h"
#include "qti2/qti2_node.h"

namespace pellmark::qti2 {

// How often template processing draws again while a templateConstraint
// does not hold; after that the template variables keep their defaults.
inline constexpr int kMaxTemplateDraws = 100;

// Draws the template variables of an item: sets each to its default, then
// runs the rules of `templateProcessing` (which may also set responses'
// correct and default values) with the state's random source. A failed
// templateConstraint starts again from the defaults, with the random
// source going on, so that the same seed draws the same values every time.
// A null `templateProcessing` only sets the defaults.
void DrawTemplateValues(const Node* templateProcessing, ItemState& state);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TEMPLATE_H_
