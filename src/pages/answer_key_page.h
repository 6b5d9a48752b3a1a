#ifndef PELLMARK_PAGES_ANSWER_KEY_PAGE_H_
#define PELLMARK_PAGES_ANSWER_KEY_PAGE_H_

#include <string>
#include <string_view>

#include "common/host.h"
#include "response/answer_key.h"
#include "xml/xml_document.h"

namespace pellmark {

// The key of one item (`item`: an item element, or its text) as its LMS's rule and
// its processing give it, read with the rule RecogniseLmsItem finds.
AnswerKey ItemAnswerKey(const ItemSource& item);

// The answer key of one item as HTML, without a page frame: for each
// response the answer to give (choices by ident and text, in order where
// the order counts; typed text and what else is accepted; a number's
// range; a point's area; pairs) with its points and what must not be
// chosen; then what the key scores and the feedback a right answer is
// shown. An item whose key can not be derived says why. `baseLocation`
// goes before relative picture addresses of the feedback; `host` hears the
// XML reader's debug box (null: DefaultHost()).
std::string AnswerKeyHtml(const ItemSource& item, std::string_view baseLocation,
                          bool utf8Page = true, Host* host = nullptr);

// The answer key of every listed item: a table of the item's number (a
// link to the item), its question in short, its right answer and its
// points, then how many items have a key that can not be derived.
std::string AnswerKeyListHtml(const XmlDocument& qti, bool utf8Page = true);

// About how much of each question the list shows.
inline constexpr size_t kQuestionInShort = 100;

}  // namespace pellmark

#endif  // PELLMARK_PAGES_ANSWER_KEY_PAGE_H_
