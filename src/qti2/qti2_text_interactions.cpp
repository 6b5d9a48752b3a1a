/*
 * Writes the HTML controls for text entry and extended text interactions: one text input, or a set
 * of textareas, named by the interaction's response field. Each control gets the writer's lock
 * text and any answer the writer holds for that field.
 */
#include "qti2/qti2_choice_text.h"
#include "qti2/qti2_interactions.h"

namespace pellmark::qti2 {

namespace {

std::string PlaceholderOf(const BodyNode& interaction) {
  const std::string text = interaction.Attribute("placeholderText");
  // The attribute comes with its leading space, or nothing at all when the text is empty.
  return text.empty() ? "" : " placeholder=\"" + Escaped(text) + "\"";
}

}  // namespace

void WriteTextEntryInteraction(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "span", "qti-text-entry-interaction");
  // An absent or zero expectedLength sets no size on the input.
  const size_t length = AnswerCount(node, "expectedLength", 0);
  writer.out() +=
      "<input type=\"text\" name=\"" + ResponseFieldOf(node) + "\"" +
      (length > 0 ? " size=\"" + std::to_string(length) + "\"" : "") +
      PlaceholderOf(node) + FilledIn(writer, ResponseFieldName(node)) + "></span>";
}

void WriteExtendedTextInteraction(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "div", "qti-extended-text-interaction");
  writer.WritePrompt(node);
  const size_t lines = AnswerCount(node, "expectedLines", 5);
  // One textarea for each expected string, the larger of maxStrings and minStrings; for example,
  // minStrings 3 and maxStrings 2 give three. All of them share one field name, and each asks the
  // writer for the next answer of that field.
  const size_t fields = std::max(AnswerCount(node, "maxStrings", 1),
                                 AnswerCount(node, "minStrings", 1));
  for (size_t field = 0; field < fields; ++field) {
    writer.out() += "<textarea name=\"" + ResponseFieldOf(node) + "\" rows=\"" +
                    std::to_string(lines) + "\" cols=\"60\"" +
                    PlaceholderOf(node) + std::string(writer.Lock()) + ">" +
                    Escaped(writer.NextAnswer(ResponseFieldName(node))) + "</textarea>";
  }
  writer.out() += "</div>";
}

}  // namespace pellmark::qti2
