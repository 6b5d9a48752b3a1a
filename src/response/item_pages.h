#ifndef PELLMARK_RESPONSE_ITEM_PAGES_H_
#define PELLMARK_RESPONSE_ITEM_PAGES_H_

#include <string>
#include <string_view>

#include "common/host.h"
#include "xml/xml_document.h"

namespace pellmark {

// The middle part of the preview and result pages of one item of a parsed
// QTI file, shared by the document and pellmark-cli. `itemBaseUrl` is
// "file://" + the QTI file's folder without a trailing separator; the item
// operations get it with "/" appended. `address` is an ItemAddress::address
// (an ident, or the position of an item without an ident of its own).
// Addresses go into the page as the file wrote them, apostrophes escaped so
// they cannot leave their attribute. `utf8Page` says whether the page is
// served in UTF-8.

// The first element named "item" whose ident attribute is exactly `ident`,
// in document order; -1 when there is none.
int FindItemByIdent(const XmlDocument& qti, std::string_view ident);

// The hidden "itemident" field, then the item's preview, or the
// "ERROR - item ... was not found!" text.
std::string ItemPreviewHtml(const XmlDocument& qti, std::string_view address,
                            std::string_view itemBaseUrl,
                            Host* host = nullptr, bool utf8Page = true);

// The hidden "itemident" field, then the evaluation of `formBody` against
// the item; or an error text when the item, or its direct resprocessing
// child, is missing.
std::string ItemResultHtml(const XmlDocument& qti, std::string_view formBody,
                           std::string_view address,
                           std::string_view itemBaseUrl,
                           Host* host = nullptr, bool utf8Page = true);

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_ITEM_PAGES_H_
