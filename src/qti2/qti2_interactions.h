#ifndef PELLMARK_QTI2_QTI2_INTERACTIONS_H_
#define PELLMARK_QTI2_QTI2_INTERACTIONS_H_

#include <string_view>

#include "qti2/qti2_body_writer.h"
#include "qti2/qti2_tree.h"

namespace pellmark::qti2 {

using ElementWriter = void (*)(BodyWriter&, const BodyNode&);

// The writer of the QTI element named `name` (2.x spelling) that the body
// writer does not pass through as markup: interactions and the elements
// that only they hold (gap, hottext); null for any other name.
ElementWriter InteractionWriter(std::string_view name);

// Choice-like interactions, answered by ticking (qti2_choice_interactions.cpp).
void WriteChoiceInteraction(BodyWriter& writer, const BodyNode& node);
void WriteOrderInteraction(BodyWriter& writer, const BodyNode& node);
void WriteInlineChoiceInteraction(BodyWriter& writer, const BodyNode& node);
void WriteHottextInteraction(BodyWriter& writer, const BodyNode& node);
void WriteHottext(BodyWriter& writer, const BodyNode& node);

// Interactions answered by pairs (qti2_pair_interactions.cpp).
void WriteAssociateInteraction(BodyWriter& writer, const BodyNode& node);
void WriteMatchInteraction(BodyWriter& writer, const BodyNode& node);
void WriteGapMatchInteraction(BodyWriter& writer, const BodyNode& node);
void WriteGap(BodyWriter& writer, const BodyNode& node);
void WriteGraphicAssociateInteraction(BodyWriter& writer, const BodyNode& node);
void WriteGraphicGapMatchInteraction(BodyWriter& writer, const BodyNode& node);

// Interactions on a picture (qti2_graphic_interactions.cpp).
void WriteHotspotInteraction(BodyWriter& writer, const BodyNode& node);
void WriteGraphicOrderInteraction(BodyWriter& writer, const BodyNode& node);
void WriteSelectPointInteraction(BodyWriter& writer, const BodyNode& node);
void WritePositionObjectStage(BodyWriter& writer, const BodyNode& node);
void WritePositionObjectInteraction(BodyWriter& writer, const BodyNode& node);

// Typed answers (qti2_text_interactions.cpp).
void WriteTextEntryInteraction(BodyWriter& writer, const BodyNode& node);
void WriteExtendedTextInteraction(BodyWriter& writer, const BodyNode& node);

// The rest (qti2_other_interactions.cpp).
void WriteSliderInteraction(BodyWriter& writer, const BodyNode& node);
void WriteMediaInteraction(BodyWriter& writer, const BodyNode& node);
void WriteUploadInteraction(BodyWriter& writer, const BodyNode& node);
void WriteDrawingInteraction(BodyWriter& writer, const BodyNode& node);
void WriteEndAttemptInteraction(BodyWriter& writer, const BodyNode& node);
void WriteCustomInteraction(BodyWriter& writer, const BodyNode& node);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_INTERACTIONS_H_
