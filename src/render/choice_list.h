#ifndef PELLMARK_RENDER_CHOICE_LIST_H_
#define PELLMARK_RENDER_CHOICE_LIST_H_

#include <string>
#include <string_view>
#include <vector>

#include "render/shuffle_random.h"

namespace pellmark {

// A position that is not a fixed slot: the piece takes part in shuffling.
inline constexpr int PositionShuffled = -1;
// A material piece that travels with the piece before it.
inline constexpr int PositionFollowsPrevious = -2;

// The working state of one choice list (a render_choice or a flow_label
// inside it) while ItemRenderer::RenderChoice builds it; it lives for one
// call only.
struct ChoicePieces {
  // The HTML of each label, label group or material, in document order.
  std::vector<std::string> pieces;
  // One per piece: its fixed slot (its own index, 0 or more),
  // PositionShuffled or PositionFollowsPrevious. Shuffling replaces each
  // PositionShuffled by the slot the piece was drawn to.
  std::vector<int> positions;
  // The ident of the last response_label met directly in the list; it
  // names the list's "_shuffle" field.
  std::string lastIdent;
};

// The order a list is shown in is one piece index per slot; it starts as a
// copy of the positions.

// Reads back the order the candidate saw from the list's submitted
// "_shuffle" value: entry i of `order` becomes the "%i" number (white space
// skipped) that starts at the i-th read position: 0, then each blank after
// the previous read position. An entry without a number keeps its value;
// anything that is no piece index is skipped when the list is printed.
void RestoreSubmittedOrder(std::string_view value, std::vector<int>& order);

// Permutes the shuffled pieces among their own slots with `random`, writing
// each piece's slot into `positions` and each slot's piece into `order`.
void ShuffleFreeSlots(std::vector<int>& positions, std::vector<int>& order,
                      ShuffleRandom& random);

// The list's HTML: the hidden field `shuffleName` holding `order`, then the
// material before the first piece that is not one, then each slot's piece
// followed by the material travelling with it. Each piece is printed at
// most once, so that a submitted order naming a piece twice cannot multiply
// the page.
std::string PrintChoiceList(const ChoicePieces& list, const std::vector<int>& order,
                            const std::string& shuffleName);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_CHOICE_LIST_H_
