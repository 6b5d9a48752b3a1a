/*
 * Looks up the function that writes a body element as HTML, by its exact, case-sensitive element
 * name. The table is a static array scanned in order, and an unknown name yields nullptr, which
 * callers must check before calling. It also holds elements that sit inside interactions, such as
 * hottext and gap. customInteraction and portableCustomInteraction share one writer.
 */
#include <utility>

#include "qti2/qti2_interactions.h"

namespace pellmark::qti2 {

ElementWriter InteractionWriter(std::string_view name) {
  static constexpr std::pair<std::string_view, ElementWriter> kWriters[] = {
      {"choiceInteraction", WriteChoiceInteraction},
      {"orderInteraction", WriteOrderInteraction},
      {"inlineChoiceInteraction", WriteInlineChoiceInteraction},
      {"hottextInteraction", WriteHottextInteraction},
      {"hottext", WriteHottext},
      {"associateInteraction", WriteAssociateInteraction},
      {"matchInteraction", WriteMatchInteraction},
      {"gapMatchInteraction", WriteGapMatchInteraction},
      {"gap", WriteGap},
      {"graphicAssociateInteraction", WriteGraphicAssociateInteraction},
      {"graphicGapMatchInteraction", WriteGraphicGapMatchInteraction},
      {"hotspotInteraction", WriteHotspotInteraction},
      {"graphicOrderInteraction", WriteGraphicOrderInteraction},
      {"selectPointInteraction", WriteSelectPointInteraction},
      {"positionObjectStage", WritePositionObjectStage},
      {"positionObjectInteraction", WritePositionObjectInteraction},
      {"textEntryInteraction", WriteTextEntryInteraction},
      {"extendedTextInteraction", WriteExtendedTextInteraction},
      {"sliderInteraction", WriteSliderInteraction},
      {"mediaInteraction", WriteMediaInteraction},
      {"uploadInteraction", WriteUploadInteraction},
      {"drawingInteraction", WriteDrawingInteraction},
      {"endAttemptInteraction", WriteEndAttemptInteraction},
      {"customInteraction", WriteCustomInteraction},
      {"portableCustomInteraction", WriteCustomInteraction},
  };
  // Every name in the table is distinct, so the first match is the only one.
  for (const auto& [known, writer] : kWriters)
    if (known == name) return writer;
  return nullptr;
}

}  // namespace pellmark::qti2
