/*
 * Helpers shared by the choice writers: the text a choice shows in a drop-down, the option lists
 * and rank drop-downs, answer counts read from attributes, and the response field names.
 * ChoiceLabel gathers a choice's text with AppendWords and squeezes it with Collapsed, and
 * ChoiceOptions and WriteRankPlaces build on it. NextAnswer, called by FilledIn and once per rank
 * place, consumes posted values, so the number and order of calls decide which value each field
 * shows.
 */
#include "qti2/qti2_choice_text.h"

#include <charconv>

#include "common/white_space.h"
#include "render/text_references.h"

namespace pellmark::qti2 {

namespace {

void AppendWords(const BodyNode& node, std::string& words) {
  if (node.isText) {
    words += DecodeTextReferences(node.text, TextUse::Markup, true);
    // A space after each text keeps neighbouring texts apart; Collapsed later merges the doubles.
    words += ' ';
    return;
  }
  // Feedback shown inside a choice is no part of its name.
  if (node.name == "feedbackInline" || node.name == "feedbackBlock") return;
  for (const BodyNode& child : node.children) AppendWords(child, words);
}

std::string Collapsed(std::string_view text) {
  std::string out;
  // Starting as blank drops leading white space, and the trailing space is removed after the loop,
  // so two words padded and split by runs of white space become "a b".
  bool blank = true;
  for (char c : text) {
    if (IsWhiteSpace(c)) {
      if (!blank) out += ' ';
      blank = true;
    } else {
      out += c;
      blank = false;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string ChoiceLabel(const BodyNode& choice) {
  std::string words;
  AppendWords(choice, words);
  std::string label = Collapsed(words);
  if (label.empty()) label = choice.Attribute("label");
  if (label.empty()) label = choice.Attribute("hotspotLabel");
  if (label.empty()) label = choice.Attribute("identifier");
  return Escaped(label);
}

std::string ChoiceOptions(const std::vector<const BodyNode*>& choices,
                          std::string_view valueSuffix, std::string_view selected) {
  std::string html = "<option value=\"\"></option>";
  for (const BodyNode* choice : choices) {
    const std::string value = choice->Attribute("identifier") + std::string(valueSuffix);
    html += "<option value=\"" + Escaped(value) + "\"" +
            (!selected.empty() && value == selected ? " selected" : "") + ">" +
            ChoiceLabel(*choice) + "</option>";
  }
  return html;
}

size_t AnswerCount(const BodyNode& interaction, std::string_view name,
                   size_t fallback) {
  const std::string text = TrimmedText(interaction.Attribute(name));
  size_t value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be a number: "3x", "-2", "0" and "" all give `fallback`, and "250"
  // is then capped to 100.
  if (error != std::errc() || end != text.data() + text.size() || value == 0)
    value = fallback;
  return value > 100 ? 100 : value;
}

std::string ResponseFieldName(const BodyNode& interaction) {
  return ResponseField(interaction.Attribute("responseIdentifier"));
}

std::string ResponseFieldOf(const BodyNode& interaction) {
  return Escaped(ResponseFieldName(interaction));
}

std::string FilledIn(BodyWriter& writer, std::string_view field) {
  const std::string value = writer.NextAnswer(field);
  return (value.empty() ? "" : " value=\"" + Escaped(value) + "\"") + std::string(writer.Lock());
}

void WriteRankPlaces(BodyWriter& writer, const BodyNode& interaction,
                     const std::vector<const BodyNode*>& choices) {
  writer.out() += "<ol class=\"qti-order-places\">";
  const size_t places = AnswerCount(interaction, "maxChoices", choices.size());
  // With no maxChoices and four choices there are four places. Each place takes the next posted
  // value, so posted ranks fill the places in order.
  for (size_t place = 0; place < places; ++place) {
    const std::string chosen = writer.NextAnswer(ResponseFieldName(interaction));
    writer.out() += "<li><select name=\"" + ResponseFieldOf(interaction) + "\"" +
                    std::string(writer.Lock()) + ">" + ChoiceOptions(choices, "", chosen) +
                    "</select></li>";
  }
  writer.out() += "</ol>";
}

bool Shuffles(const BodyNode& interaction) {
  return interaction.Attribute("shuffle") == "true";
}

}  // namespace pellmark::qti2
