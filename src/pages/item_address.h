#ifndef PELLMARK_PAGES_ITEM_ADDRESS_H_
#define PELLMARK_PAGES_ITEM_ADDRESS_H_

#include <string>
#include <string_view>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark {

// One item of a QTI text as the item list names it.
struct ItemAddress {
  int block = -1;     // the item element
  int position = 0;   // 1 for the first item of the text
  std::string ident;  // raw, as the file has it
  // What the list links to and the item pages look up: the ident, or for
  // an item whose ident is empty or repeats an earlier item's, a
  // positional address that no ident of the text can equal.
  std::string address;
  bool positional = false;
};

// Every element named exactly "item" of `qti`, nested ones included, in
// document order, with its address.
std::vector<ItemAddress> ItemAddresses(const XmlDocument& qti);

// The item that `address` names: the item addressed by that position, or
// else the first item whose ident is exactly `address`; -1 when none.
int FindItemByAddress(const XmlDocument& qti, std::string_view address);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_ITEM_ADDRESS_H_
