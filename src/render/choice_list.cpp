#include "render/choice_list.h"

#include <optional>

#include "common/scan_integer.h"
#include "common/white_space.h"
#include "render/free_slots.h"
#include "form/form_text.h"

namespace pellmark {

void RestoreSubmittedOrder(std::string_view value, std::vector<int>& order) {
  size_t readFrom = 0;
  size_t numberAt = 0;
  std::optional<int32_t> number;
  bool numberRead = false;
  for (size_t i = 0; i < order.size(); ++i) {
    // Several read positions may fall in one run of blanks before the same
    // number; that number is read once, so a long hostile value costs
    // linear time.
    if (!numberRead || readFrom > numberAt) {
      numberAt = SkipWhiteSpace(value, readFrom);
      number = ScanInteger(value, numberAt);
      numberRead = true;
    }
    if (number) order[i] = *number;
    readFrom = value.find(' ', readFrom + 1);
    if (readFrom == std::string_view::npos) break;
  }
}

void ShuffleFreeSlots(std::vector<int>& positions, std::vector<int>& order,
                      ShuffleRandom& random) {
  // The draw over free slots. The shuffled pieces and the slots they may
  // land in are one set of indexes: those marked PositionShuffled, so fixed
  // pieces and the material travelling with a piece never move. Each round
  // draws twice, in this order: the rank of a piece among those not yet
  // placed, then the rank of a slot among those not yet filled; that piece
  // goes to that slot. Ranks count free entries only, so the same seed
  // gives the same page whatever the fixed pieces around them.
  std::vector<bool> isShuffled(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    isShuffled[i] = positions[i] == PositionShuffled;
  }
  FreeSlots unplacedPieces(isShuffled);
  FreeSlots emptySlots(isShuffled);
  while (unplacedPieces.FreeCount() > 0) {
    const size_t freeCount = unplacedPieces.FreeCount();
    const size_t pieceRank = random.Next() % freeCount;
    const size_t slotRank = random.Next() % freeCount;
    const size_t piece = unplacedPieces.TakeNth(pieceRank);
    const size_t slot = emptySlots.TakeNth(slotRank);
    positions[piece] = static_cast<int>(slot);
    order[slot] = static_cast<int>(piece);
  }
}

std::string PrintChoiceList(const ChoicePieces& list, const std::vector<int>& order,
                            const std::string& shuffleName) {
  const size_t count = list.pieces.size();
  std::string html = "\n<input type='hidden' name='" + shuffleName + "' value='";
  for (size_t slot = 0; slot < count; ++slot) html += FormatInteger(order[slot]) + " ";
  html += "'>\n";

  std::vector<bool> printed(count, false);
  auto print = [&](size_t piece) {
    printed[piece] = true;
    html += list.pieces[piece];
  };
  auto followsPrevious = [&](size_t piece) {
    return list.positions[piece] == PositionFollowsPrevious;
  };
  for (size_t piece = 0; piece < count && followsPrevious(piece); ++piece) print(piece);
  for (size_t slot = 0; slot < count; ++slot) {
    if (order[slot] < 0 || static_cast<size_t>(order[slot]) >= count) continue;
    size_t piece = static_cast<size_t>(order[slot]);
    if (printed[piece]) continue;
    print(piece);
    for (++piece; piece < count && followsPrevious(piece) && !printed[piece]; ++piece) {
      print(piece);
    }
  }
  return html;
}

}  // namespace pellmark
