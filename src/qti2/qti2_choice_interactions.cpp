/*
 * Writes choice, order, inline choice and hottext interactions as HTML form fields through a
 * BodyWriter, which carries the output, the shuffle draw, the posted answers and the interaction
 * being written. Choices appear in the order Ordered returns. Ticked boxes and drop-downs get
 * their field names from ResponseFieldOf and their posted state from TickState or NextAnswer.
 * WriteHottextInteraction sets the writer's interaction while its content is written, so each
 * hottext nested in it, reached through Write, can draw its box.
 */
#include "common/white_space.h"
#include "qti2/qti2_choice_text.h"
#include "qti2/qti2_interactions.h"

namespace pellmark::qti2 {

namespace {

// A box for one choice: a radio button when one answer is taken, else a
// check box.
void WriteTick(BodyWriter& writer, const BodyNode& interaction,
               const BodyNode& choice) {
  // maxChoices is 1 unless the interaction says otherwise; 0 is no limit.
  const std::string most = TrimmedText(interaction.Attribute("maxChoices"));
  // After trimming, an absent maxChoices or "1" gives radio buttons, and any other text, "0" or
  // "3" alike, gives check boxes. The name is escaped for the attribute, while TickState gets the
  // raw name it compares with posted fields.
  const bool single = most.empty() || most == "1";
  writer.out() += "<input type=\"" +
                  std::string(single ? "radio" : "checkbox") + "\" name=\"" +
                  ResponseFieldOf(interaction) + "\" value=\"" +
                  Escaped(choice.Attribute("identifier")) + "\"" +
                  writer.TickState(ResponseFieldName(interaction),
                                   choice.Attribute("identifier")) +
                  ">";
}

}  // namespace

void WriteChoiceInteraction(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "div", "qti-choice-interaction");
  writer.WritePrompt(node);
  writer.out() += "<ul class=\"qti-simple-choices\">";
  for (const BodyNode* choice :
       writer.Ordered(node.Children("simpleChoice"), Shuffles(node))) {
    writer.OpenTag(*choice, "li", "qti-simple-choice");
    writer.out() += "<label>";
    WriteTick(writer, node, *choice);
    writer.out() += ' ';
    writer.WriteChildren(*choice);
    writer.out() += "</label></li>";
  }
  writer.out() += "</ul></div>";
}

void WriteOrderInteraction(BodyWriter& writer, const BodyNode& node) {
  // Ordered once and reused, so the listed choices and the options of every rank drop-down follow
  // the same shuffled order.
  const std::vector<const BodyNode*> choices =
      writer.Ordered(node.Children("simpleChoice"), Shuffles(node));
  writer.OpenTag(node, "div", "qti-order-interaction");
  writer.WritePrompt(node);
  writer.out() += "<ul class=\"qti-simple-choices\">";
  for (const BodyNode* choice : choices) {
    writer.OpenTag(*choice, "li", "qti-simple-choice");
    writer.WriteChildren(*choice);
    writer.out() += "</li>";
  }
  writer.out() += "</ul>";
  WriteRankPlaces(writer, node, choices);
  writer.out() += "</div>";
}

void WriteInlineChoiceInteraction(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "span", "qti-inline-choice-interaction");
  // Takes the next posted value of this field, so several inline choices sharing one response fill
  // in the order they were posted.
  const std::string chosen = writer.NextAnswer(ResponseFieldName(node));
  writer.out() += "<select name=\"" + ResponseFieldOf(node) + "\"" +
                  std::string(writer.Lock()) + ">" +
                  ChoiceOptions(writer.Ordered(node.Children("inlineChoice"),
                                               Shuffles(node)),
                                "", chosen) +
                  "</select></span>";
}

void WriteHottextInteraction(BodyWriter& writer, const BodyNode& node) {
  // Saved here and restored at the end, so a nested interaction leaves its outer one in place. The
  // prompt is written once by WritePrompt and skipped in the loop.
  const BodyNode* outer = writer.interaction;
  writer.interaction = &node;
  writer.OpenTag(node, "div", "qti-hottext-interaction");
  writer.WritePrompt(node);
  for (const BodyNode& child : node.children)
    if (child.isText || child.name != "prompt") writer.Write(child);
  writer.out() += "</div>";
  writer.interaction = outer;
}

void WriteHottext(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "label", "qti-hottext");
  // Outside a hottextInteraction the hottext is only a label without a box.
  if (writer.interaction != nullptr &&
      writer.interaction->name == "hottextInteraction")
    WriteTick(writer, *writer.interaction, node);
  writer.WriteChildren(node);
  writer.out() += "</label>";
}

}  // namespace pellmark::qti2
