// Choice responses (response_lid with render_choice): radio buttons or
// check boxes, in lists that may be shuffled.

#include "render/choice_list.h"
#include "common/ascii.h"
#include "render/item_renderer.h"

namespace pellmark {

void ItemRenderer::RenderResponseLid(int response, int32_t code) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  ForEachChild(response, [&](int kind, int child) {
    if (kind == ElementMaterial) {
      output += RenderMaterial(child);
    } else if (kind == ElementRenderChoice) {
      output += RenderChoice(child, name, code, false, nullptr);
    }
  });
}

std::string ItemRenderer::RenderChoice(int list, const std::string& name,
                                       int32_t code, bool shuffle,
                                       bool* fixedOut) {
  if (!shuffle) shuffle = EqualsIgnoringAsciiCase(document.Attribute(list, "shuffle"), "Yes");
  ChoicePieces choices = CollectChoicePieces(list, name, code, shuffle, fixedOut);
  std::vector<int> order = choices.positions;
  // Seeded for every list, shuffled or not, as the draws expect.
  ShuffleRandom random(seedSource_());
  const std::string shuffleName = name + "_" + choices.lastIdent + "_shuffle";
  if (Has(shuffleName)) {
    RestoreSubmittedOrder(Lookup(shuffleName), order);
  } else {
    ShuffleFreeSlots(choices.positions, order, random);
  }
  return PrintChoiceList(choices, order, shuffleName);
}

ChoicePieces ItemRenderer::CollectChoicePieces(int list, const std::string& name,
                                               int32_t code, bool shuffle,
                                               bool* fixedOut) {
  ChoicePieces choices;
  ForEachChild(list, [&](int kind, int child) {
    const int ownSlot = static_cast<int>(choices.pieces.size());
    int position = shuffle ? PositionShuffled : ownSlot;
    std::string piece;
    if (kind == ElementFlowLabel) {
      bool holdsFixed = false;
      piece = RenderChoiceGroup(child, name, code, shuffle, &holdsFixed);
      if (holdsFixed) position = ownSlot;
    } else if (kind == ElementMaterial) {
      piece = RenderMaterial(child);
      if (position == PositionShuffled) position = PositionFollowsPrevious;
    } else if (kind == ElementResponseLabel) {
      if (EqualsIgnoringAsciiCase(document.Attribute(child, "rshuffle"), "No")) {
        position = ownSlot;
        if (fixedOut != nullptr) *fixedOut = true;
      }
      choices.lastIdent = document.Attribute(child, "ident");
      piece = RenderChoiceLabel(child, choices.lastIdent, name, code);
    }
    if (!piece.empty()) {
      choices.pieces.push_back(std::move(piece));
      choices.positions.push_back(position);
    }
  });
  return choices;
}

std::string ItemRenderer::RenderChoiceGroup(int flowLabel, const std::string& name,
                                            int32_t code, bool shuffle,
                                            bool* holdsFixed) {
  if (!EnterNesting()) return std::string();
  ++indentDepth;
  std::string html = IndentOpen();
  html += RenderChoice(flowLabel, name, code, shuffle, holdsFixed);
  html += "</div>\n";
  --indentDepth;
  LeaveNesting();
  return html;
}

std::string ItemRenderer::RenderChoiceLabel(int label, const std::string& ident,
                                            const std::string& name, int32_t code) {
  std::string html;
  if (indentDepth == 0) html += "<div>\n";
  if (code == ResponseCodeLidSingleChoice) {
    html += "<input type='radio' name='" + name + "' value='" + EscapeApostrophes(ident) + "'";
    if (Has(name) && Lookup(name) == ident) html += " checked";
    if (reviewMode) html += " disabled";
    html += "> ";
    if (responseInputs.empty()) responseInputs = name;
  } else if (code == ResponseCodeLidMultipleChoice) {
    const std::string box = name + "_" + ident;
    html += "<input type='checkbox' name='" + EscapeApostrophes(box) +
            "' value='" + EscapeApostrophes(ident) + "'";
    if (Has(box) && Lookup(box) == ident) html += " checked";
    if (reviewMode) html += " disabled";
    html += "> ";
    responseInputs += box + " ";
  }
  html += LabelContentHtml(label);
  if (indentDepth == 0) html += "</div>\n";
  return html;
}

}  // namespace pellmark
