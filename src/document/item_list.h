#ifndef PELLMARK_DOCUMENT_ITEM_LIST_H_
#define PELLMARK_DOCUMENT_ITEM_LIST_H_

#include <string>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark {

// The block indexes of the items that the item list shows, in document
// order: every element named exactly "item" after the document's first
// block, nested ones included.
std::vector<int> ListedItems(const XmlDocument& qti);

// The list of item links: one "<a href='#ident'>label</a><br>\n" per listed
// item, the label being its title or, when that is empty, its ident. Values
// go in raw, as the file has them.
std::string ItemListHtml(const XmlDocument& qti);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_ITEM_LIST_H_
