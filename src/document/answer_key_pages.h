#ifndef PELLMARK_DOCUMENT_ANSWER_KEY_PAGES_H_
#define PELLMARK_DOCUMENT_ANSWER_KEY_PAGES_H_

#include <string>
#include <string_view>

namespace pellmark {

class CPellmarkDoc;

// The links that lead from the item list and an item's preview to the
// answer key; the view routes them. Neither ends another: the view tells
// them apart by the address's end.
inline constexpr std::string_view kAnswerKeyLink = "#answer-key";
inline constexpr std::string_view kItemKeyLink = "#item-key";

// Page mode ItemList (its numbers link to the items' previews): the answer
// key of every item of the document.
std::string BuildAnswerKeyPage(CPellmarkDoc& doc);

// Page mode ItemResult: the answer key of the item `ident`, with links
// back to the list.
std::string BuildItemAnswerKeyPage(CPellmarkDoc& doc, const std::string& ident);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_ANSWER_KEY_PAGES_H_
