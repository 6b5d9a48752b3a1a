#ifndef PELLMARK_QTI2_QTI2_NAMES_H_
#define PELLMARK_QTI2_QTI2_NAMES_H_

#include <string>
#include <string_view>

namespace pellmark::qti2 {

// QTI 3.0 spells the vocabulary of 2.x in lower case with hyphens and a
// "qti-" prefix on elements: <qti-choice-interaction max-choices="1"> is
// <choiceInteraction maxChoices="1">. Everything past reading a name works
// with the 2.x spelling.

// The 2.x name of element `name`, without any namespace prefix:
// "qti-simple-choice" and "simpleChoice" both give "simpleChoice". A name
// that is neither (an XHTML or MathML element) comes back as it is, prefix
// dropped.
std::string ElementName(std::string_view name);

// The 2.x name of an attribute of a QTI element: "response-identifier"
// gives "responseIdentifier"; names with a prefix ("xml:lang") and the
// data- and aria- attributes, which keep their spelling in both versions,
// come back as they are.
std::string AttributeName(std::string_view name);

// Whether the element named `rawName` (as the file writes it) is spelt the
// 3.0 way: its name, past any namespace prefix, starts with "qti-".
bool IsQti3Spelling(std::string_view rawName);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_NAMES_H_
