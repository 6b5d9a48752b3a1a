#ifndef PELLMARK_PAGES_ITEM_LIST_H_
#define PELLMARK_PAGES_ITEM_LIST_H_

#include <string>
#include <vector>

#include "pages/item_address.h"
#include "xml/xml_document.h"

namespace pellmark {

// The block indexes of the items that the item list shows, in document
// order: every element named exactly "item", nested ones included.
std::vector<int> ListedItems(const XmlDocument& qti);

// The list of item links: one "<a href='#address'>label</a><br>\n" per
// listed item (ItemAddresses). The label is the item's title; without one,
// its ident, or "Item N" (N its position) for an item addressed by
// position. When the title is empty or another item of the list has the
// same title, the first words of the question text follow the label, so
// that the entries can be told apart. Idents and titles go in as the file
// has them, references and all, with only "<" escaped (EscapeTagOpen); the
// address in the href has its apostrophes escaped; the first words are
// plain text, escaped. `utf8Page` says whether the page is served in UTF-8.
std::string ItemListHtml(const XmlDocument& qti, bool utf8Page = true);
// The same list appended to `html`, without a copy of its own.
void AppendItemListHtml(const XmlDocument& qti, bool utf8Page, std::string& html);

// The label of each item's link in the list, as ItemListHtml writes it,
// for `items` = ItemAddresses(qti).
std::vector<std::string> ItemLinkLabels(const XmlDocument& qti, const std::vector<ItemAddress>& items,
                                        bool utf8Page);
// One link of the list, "<a href='#address'>label</a><br>\n", appended.
void AppendItemLink(const ItemAddress& item, const std::string& label, std::string& html);

// About the first `limit` characters of the text that `item` shows first
// (its first mattext, matemtext or mat_formattedtext with visible words,
// inside its presentation), as HTML text without markup: references
// decoded, tags dropped, white space collapsed, cut after a whole word
// with "..." when longer. "" when the item shows no text.
std::string FirstWordsOfItem(const XmlDocument& qti, int item, bool utf8Page,
                             size_t limit = 60);
// The same for the text that `element` (a response_label...) shows first.
std::string FirstWordsWithin(const XmlDocument& qti, int element, bool utf8Page,
                             size_t limit = 60);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_ITEM_LIST_H_
