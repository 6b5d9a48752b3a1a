#ifndef PELLMARK_QTI2_QTI2_CHOICE_TEXT_H_
#define PELLMARK_QTI2_QTI2_CHOICE_TEXT_H_

#include <string>
#include <vector>

#include "qti2/qti2_body_writer.h"
#include "qti2/qti2_tree.h"

namespace pellmark::qti2 {

// What a drop-down or a table heading shows for a choice: its words,
// markup dropped, white space collapsed, escaped; its label or identifier
// when it has no words (a picture).
std::string ChoiceLabel(const BodyNode& choice);

// The options of a drop-down whose first, empty option leaves the answer
// open; each option's value is the choice's identifier followed by
// `valueSuffix`; the option whose value is `selected` is selected.
std::string ChoiceOptions(const std::vector<const BodyNode*>& choices,
                          std::string_view valueSuffix = "",
                          std::string_view selected = "");

// The raw (unescaped) field name that posts the interaction's response.
std::string ResponseFieldName(const BodyNode& interaction);

// The number of answers an interaction takes: its attribute `name` when
// it is a positive number, else `fallback`, at most 100.
size_t AnswerCount(const BodyNode& interaction, std::string_view name,
                   size_t fallback);

// The field, escaped for an attribute, that posts the interaction's
// response.
std::string ResponseFieldOf(const BodyNode& interaction);

// The attributes of a typed field named `field`: the value the page
// posted for it, if any, and " disabled" when the page is locked.
std::string FilledIn(BodyWriter& writer, std::string_view field);

// One drop-down of `choices` per place of an ordering (maxChoices places,
// or one per choice), as a numbered list.
void WriteRankPlaces(BodyWriter& writer, const BodyNode& interaction,
                     const std::vector<const BodyNode*>& choices);

// Whether the interaction asks for its choices to be shuffled.
bool Shuffles(const BodyNode& interaction);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_CHOICE_TEXT_H_
