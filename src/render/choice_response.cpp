#include <optional>
#include <vector>

#include "render/free_slots.h"
#include "render/item_renderer.h"
#include "render/response_info_address.h"
#include "render/scan_integer.h"
#include "render/shuffle_random.h"

namespace pellmark {

namespace {

// Slot markers of a choice list besides a piece's own fixed index.
constexpr int kShuffled = -1;
constexpr int kFollowsPrevious = -2;  // material that travels with the piece before it

}  // namespace

std::string ItemRenderer::OpenResponse(int response, std::string_view typeString) {
  const std::string name = FieldName(document.Attribute(response, "ident"));
  responseIdents += name + " ";
  output += "<input type='hidden' name='" + name + "_rcode' value='";
  output += typeString;
  output += "'>\n";
  return name;
}

void ItemRenderer::CloseResponse(const std::string& name, std::string_view inputs) {
  output += "<input type='hidden' name='" + name + "_rinputs' value='" +
            EscapeApostrophes(inputs) + "'>\n";
}

bool ItemRenderer::ReplaceShown(std::string_view placeholder, std::string_view html) {
  const size_t at = output.find(placeholder);
  if (at == std::string::npos) return false;
  output.replace(at, placeholder.size(), html);
  return true;
}

void ItemRenderer::RenderResponse(int response) {
  if (lmsItem_.rule != nullptr &&
      lmsItem_.rule->RenderResponse(*this, lmsItem_.type, response))
    return;
  const std::string type = ResponseTypeString(response);
  const std::string name = OpenResponse(response, type);
  responseInputs.clear();
  const int32_t code = ResponseTypeCode(type);
  if (code == ResponseCodeLidSingleChoice ||
      code == ResponseCodeLidMultipleChoice) {
    RenderResponseLid(response, code);
  } else if (code == ResponseCodeStrSingleFib ||
             code == ResponseCodeNumSingleFib) {
    RenderEntryResponse(response, code);
  } else if (!RenderFurtherShape(response, code, name)) {
    output += "This response type (code " + type +
              ") can not be rendered (yet).<br>";
    output += "<a href='" + EscapeApostrophes(ResponseInfoAddress()) +
              "/QTI/respview.php?name=" + type + "' target='_new'>Details and discussion</a><br>";
  }
  CloseResponse(name, responseInputs);
}

std::string ItemRenderer::ResponseTypeString(int response) {
  const std::string elementName = document.ElementName(response);
  // A name too short to hold "response_" has no kind letters; the string
  // then starts with the cardinality letter and can never read as one of
  // the renderable codes.
  std::string type = elementName.size() > 9 ? elementName.substr(9) : "";

  const std::string cardinality = document.Attribute(response, "rcardinality");
  if (cardinality == "Multiple") type += 'm';
  else if (cardinality == "Ordered") type += 'o';
  else if (cardinality.empty() || cardinality == "Single") type += 's';
  else type += '_';

  int render = document.FindChild(response, "");
  if (document.ElementName(render) == "material") {
    render = document.FindSibling(render, "");
  }
  // Without an eighth character there is no render letter; the count letter
  // then moves up one place and the code's last digit stays 0, so such a
  // response is reported as not renderable.
  const std::string renderName = document.ElementName(render);
  if (renderName.size() > 7) type += renderName[7];

  int labels = 0;
  for (int k = document.FindDescendant(render, render, "response_label");
       k != -1 && labels < 2;
       k = document.FindDescendant(render, k, "response_label")) {
    ++labels;
  }
  type += labels == 0 ? 'z' : labels == 1 ? 's' : 'm';
  return type;
}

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
  if (!shuffle) shuffle = document.Attribute(list, "shuffle") == "Yes";

  std::vector<std::string> pieces;
  std::vector<int> positions;
  std::string lastIdent;
  ForEachChild(list, [&](int kind, int child) {
    std::string piece;
    const int nextIndex = static_cast<int>(pieces.size());
    int position = shuffle ? kShuffled : nextIndex;
    if (kind == ElementFlowLabel) {
      if (!EnterNesting()) return;
      ++indentDepth;
      piece = IndentOpen();
      bool inner = false;
      piece += RenderChoice(child, name, code, shuffle, &inner);
      if (inner) position = nextIndex;
      piece += "</div>\n";
      --indentDepth;
      LeaveNesting();
    } else if (kind == ElementMaterial) {
      piece = RenderMaterial(child);
      if (position == kShuffled) position = kFollowsPrevious;
    } else if (kind == ElementResponseLabel) {
      if (document.Attribute(child, "rshuffle") == "No") {
        position = nextIndex;
        if (fixedOut != nullptr) *fixedOut = true;
      }
      const std::string id = document.Attribute(child, "ident");
      lastIdent = id;
      if (indentDepth == 0) piece += "<div>\n";
      if (code == ResponseCodeLidSingleChoice) {
        piece += "<input type='radio' name='" + name + "' value='" + EscapeApostrophes(id) + "'";
        if (Has(name) && Lookup(name) == id) piece += " checked";
        if (reviewMode) piece += " disabled";
        piece += "> ";
        if (responseInputs.empty()) responseInputs = name;
      } else if (code == ResponseCodeLidMultipleChoice) {
        const std::string box = name + "_" + id;
        piece += "<input type='checkbox' name='" + EscapeApostrophes(box) +
                 "' value='" + EscapeApostrophes(id) + "'";
        if (Has(box) && Lookup(box) == id) piece += " checked";
        if (reviewMode) piece += " disabled";
        piece += "> ";
        responseInputs += box + " ";
      }
      ForEachChild(child, [&](int labelKind, int grandchild) {
        if (labelKind == ElementFlowMat) {
          piece += RenderFlowMat(grandchild);
        } else if (labelKind == ElementMaterial) {
          piece += RenderMaterial(grandchild);
        }
      });
      if (indentDepth == 0) piece += "</div>\n";
    }
    if (!piece.empty()) {
      pieces.push_back(std::move(piece));
      positions.push_back(position);
    }
  });

  const size_t count = pieces.size();
  std::vector<int> order = positions;
  // Seeded for every list, shuffled or not, as the draws below expect.
  ShuffleRandom random(seedSource_());
  const std::string shuffleName = name + "_" + lastIdent + "_shuffle";
  if (Has(shuffleName)) {
    // The order the candidate saw comes back from the form; anything that
    // is not a piece index is caught where the pieces are printed.
    const std::string value = Lookup(shuffleName);
    // Several entries may start in one run of blanks before the same
    // number; that number is read once, so a long hostile value costs
    // linear time.
    size_t tokenStart = 0;
    std::optional<int32_t> tokenValue;
    bool haveToken = false;
    size_t k = 0;
    bool more = true;
    for (size_t i = 0; i < count && more; ++i) {
      if (!haveToken || k > tokenStart) {
        tokenStart = value.find_first_not_of(" \f\n\r\t\v", k);
        if (tokenStart == std::string::npos) tokenStart = value.size();
        tokenValue = ScanInteger(value, tokenStart);
        haveToken = true;
      }
      if (tokenValue) order[i] = *tokenValue;
      const size_t blank = value.find(' ', k + 1);
      more = blank != std::string::npos;
      k = blank;
    }
  } else {
    std::vector<bool> isFree(count);
    for (size_t i = 0; i < count; ++i) isFree[i] = positions[i] == kShuffled;
    FreeSlots freeInPositions(isFree);
    FreeSlots freeInOrder(isFree);
    while (freeInPositions.FreeCount() > 0) {
      const size_t free = freeInPositions.FreeCount();
      const size_t a = random.Next() % free;
      const size_t b = random.Next() % free;
      const size_t u = freeInPositions.TakeNth(a);
      const size_t w = freeInOrder.TakeNth(b);
      positions[u] = static_cast<int>(w);
      order[w] = static_cast<int>(u);
    }
  }

  std::string r = "\n<input type='hidden' name='" + shuffleName + "' value='";
  for (size_t i = 0; i < count; ++i) r += FormatInteger(order[i]) + " ";
  r += "'>\n";

  // Each piece is printed at most once, so that a submitted order naming a
  // piece twice cannot multiply the page.
  std::vector<bool> printed(count, false);
  auto print = [&](size_t index) {
    printed[index] = true;
    r += pieces[index];
  };
  for (size_t i = 0; i < count && positions[i] == kFollowsPrevious; ++i) {
    print(i);
  }
  for (size_t i = 0; i < count; ++i) {
    if (order[i] < 0 || static_cast<size_t>(order[i]) >= count) continue;
    size_t piece = static_cast<size_t>(order[i]);
    if (printed[piece]) continue;
    print(piece);
    for (++piece; piece < count && positions[piece] == kFollowsPrevious &&
                  !printed[piece];
         ++piece) {
      print(piece);
    }
  }
  return r;
}

}  // namespace pellmark
