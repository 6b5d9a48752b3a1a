/*
 * Writes the interactions answered with pairs of identifiers. Associate, match and graphic
 * associate interactions become a table of check boxes, one per pair, each valued "rowId colId".
 * Gap match interactions list their choices and give each gap a select, and graphic gap match
 * gives each hotspot a select. WriteGapMatchInteraction sets writer.interaction while its content
 * is written, so that WriteGap, reached through the body writer, can find the choices and the
 * response field of the interaction around it.
 */
#include "qti2/qti2_choice_text.h"
#include "qti2/qti2_interactions.h"

namespace pellmark::qti2 {

namespace {

// A table with a check box for each pair of a row choice and a column
// choice; `upperOnly` leaves out the boxes on and below the diagonal, for
// pairs whose order does not count.
void WritePairTable(BodyWriter& writer, const BodyNode& interaction,
                    const std::vector<const BodyNode*>& rows,
                    const std::vector<const BodyNode*>& columns, bool upperOnly) {
  writer.out() += "<table class=\"qti-pair-table\"><tr><th></th>";
  for (const BodyNode* column : columns)
    writer.out() += "<th>" + ChoiceLabel(*column) + "</th>";
  writer.out() += "</tr>";
  for (size_t r = 0; r < rows.size(); ++r) {
    writer.out() += "<tr><th>" + ChoiceLabel(*rows[r]) + "</th>";
    for (size_t c = 0; c < columns.size(); ++c) {
      writer.out() += "<td>";
      // With upperOnly set and the same list on both axes, each unordered pair appears once and no
      // choice pairs with itself: 3 choices give boxes only at (0,1), (0,2) and (1,2).
      if (!upperOnly || c > r) {
        const std::string pair =
            rows[r]->Attribute("identifier") + " " + columns[c]->Attribute("identifier");
        writer.out() += "<input type=\"checkbox\" name=\"" +
                        ResponseFieldOf(interaction) + "\" value=\"" + Escaped(pair) + "\"" +
                        writer.TickState(ResponseFieldName(interaction), pair) + ">";
      }
      writer.out() += "</td>";
    }
    writer.out() += "</tr>";
  }
  writer.out() += "</table>";
}

// The choices with their content, as the candidate reads them before
// pairing them.
void WriteChoiceList(BodyWriter& writer,
                     const std::vector<const BodyNode*>& choices,
                     std::string_view listClass, std::string_view choiceClass) {
  writer.out() += "<ul class=\"" + std::string(listClass) + "\">";
  for (const BodyNode* choice : choices) {
    writer.OpenTag(*choice, "li", choiceClass);
    // A gapImg shows its picture and label; every other choice shows its own content.
    if (choice->name == "gapImg") {
      writer.WriteBackground(*choice);
      writer.out() += ' ' + ChoiceLabel(*choice);
    } else {
      writer.WriteChildren(*choice);
    }
    writer.out() += "</li>";
  }
  writer.out() += "</ul>";
}

std::vector<const BodyNode*> GapChoices(const BodyNode& node) {
  std::vector<const BodyNode*> choices;
  for (const BodyNode& child : node.children)
    if (!child.isText && (child.name == "gapText" || child.name == "gapImg"))
      choices.push_back(&child);
  return choices;
}

}  // namespace

void WriteAssociateInteraction(BodyWriter& writer, const BodyNode& node) {
  // The order is drawn once and used for both the list and the table, so the two agree.
  const std::vector<const BodyNode*> choices =
      writer.Ordered(node.Children("simpleAssociableChoice"), Shuffles(node));
  writer.OpenTag(node, "div", "qti-associate-interaction");
  writer.WritePrompt(node);
  WriteChoiceList(writer, choices, "qti-simple-choices",
                  "qti-simple-associable-choice");
  WritePairTable(writer, node, choices, choices, true);
  writer.out() += "</div>";
}

void WriteMatchInteraction(BodyWriter& writer, const BodyNode& node) {
  const std::vector<const BodyNode*> sets = node.Children("simpleMatchSet");
  writer.OpenTag(node, "div", "qti-match-interaction");
  writer.WritePrompt(node);
  // A table is written only when there are exactly two match sets; otherwise only the wrapper and
  // the prompt come out.
  if (sets.size() == 2) {
    const bool shuffle = Shuffles(node);
    // Both sets follow the same shuffle flag, but each is ordered by a separate call.
    const std::vector<const BodyNode*> rows =
        writer.Ordered(sets[0]->Children("simpleAssociableChoice"), shuffle);
    const std::vector<const BodyNode*> columns =
        writer.Ordered(sets[1]->Children("simpleAssociableChoice"), shuffle);
    WritePairTable(writer, node, rows, columns, false);
  }
  writer.out() += "</div>";
}

void WriteGapMatchInteraction(BodyWriter& writer, const BodyNode& node) {
  // The outer value is saved here and restored at the end, so that content written after this
  // interaction does not see it as the enclosing one.
  const BodyNode* outer = writer.interaction;
  writer.interaction = &node;
  writer.OpenTag(node, "div", "qti-gap-match-interaction");
  writer.WritePrompt(node);
  WriteChoiceList(writer, writer.Ordered(GapChoices(node), Shuffles(node)),
                  "qti-gap-choices", "qti-gap-choice");
  for (const BodyNode& child : node.children) {
    // The prompt and the choices were written above, so only the remaining content, with its gaps,
    // is written here.
    if (!child.isText && (child.name == "prompt" || child.name == "gapText" ||
                          child.name == "gapImg"))
      continue;
    writer.Write(child);
  }
  writer.out() += "</div>";
  writer.interaction = outer;
}

void WriteGap(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "span", "qti-gap");
  // A gap outside a gap match interaction comes out as an empty span.
  if (writer.interaction != nullptr &&
      writer.interaction->name == "gapMatchInteraction") {
    const std::string chosen = writer.NextAnswer(ResponseFieldName(*writer.interaction));
    // ChoiceOptions gets this gap's identifier after a space, in the same "first second" form that
    // the pair table uses.
    writer.out() += "<select name=\"" + ResponseFieldOf(*writer.interaction) +
                    "\"" + std::string(writer.Lock()) + ">" +
                    ChoiceOptions(GapChoices(*writer.interaction),
                                  " " + node.Attribute("identifier"), chosen) +
                    "</select>";
  }
  writer.out() += "</span>";
}

void WriteGraphicAssociateInteraction(BodyWriter& writer, const BodyNode& node) {
  // Hotspots are not shuffled, and the table pairs each unordered couple of hotspots once.
  const std::vector<const BodyNode*> hotspots = node.Children("associableHotspot");
  writer.OpenTag(node, "div", "qti-graphic-associate-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  WritePairTable(writer, node, hotspots, hotspots, true);
  writer.out() += "</div>";
}

void WriteGraphicGapMatchInteraction(BodyWriter& writer, const BodyNode& node) {
  const std::vector<const BodyNode*> pictures = GapChoices(node);
  writer.OpenTag(node, "div", "qti-graphic-gap-match-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  WriteChoiceList(writer, pictures, "qti-gap-choices", "qti-gap-choice");
  writer.out() += "<table class=\"qti-gap-places\">";
  for (const BodyNode* hotspot : node.Children("associableHotspot")) {
    // Each hotspot gets its own select and its own NextAnswer call on the one response field, in
    // hotspot order.
    const std::string chosen = writer.NextAnswer(ResponseFieldName(node));
    writer.out() +=
        "<tr><th>" + ChoiceLabel(*hotspot) + "</th><td><select name=\"" +
        ResponseFieldOf(node) + "\"" + std::string(writer.Lock()) + ">" +
        ChoiceOptions(pictures, " " + hotspot->Attribute("identifier"), chosen) +
        "</select></td></tr>";
  }
  writer.out() += "</table></div>";
}

}  // namespace pellmark::qti2
