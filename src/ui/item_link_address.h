#ifndef PELLMARK_UI_ITEM_LINK_ADDRESS_H_
#define PELLMARK_UI_ITEM_LINK_ADDRESS_H_

#include <string>
#include <string_view>

#include "xml/xml_document.h"

namespace pellmark {

// The item address (ItemAddress::address) that a link of the item list
// leads to, from the fragment of the address the browser hands back (the
// text after "#"). The list writes each address as the file has it, and
// the browser percent-encodes blanks and letters beyond ASCII on the way
// back, so the fragment is decoded; one that names an item of `qti` as it
// stands is taken as it is, since an ident may hold a "%" of its own.
std::string ItemAddressOfFragment(std::string_view fragment, const XmlDocument& qti);

}  // namespace pellmark

#endif  // PELLMARK_UI_ITEM_LINK_ADDRESS_H_
