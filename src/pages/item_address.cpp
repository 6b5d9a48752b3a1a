#include "pages/item_address.h"

#include <algorithm>
#include <cstdint>

namespace pellmark {

namespace {

// Positional addresses are this mark followed by the position. The mark
// grows until no ident of the text begins with it, so a positional
// address can never be mistaken for an ident.
std::string PositionMark(const std::vector<ItemAddress>& items) {
  std::string mark = "~item";
  for (;;) {
    bool taken = false;
    for (const ItemAddress& item : items) {
      if (item.ident.starts_with(mark)) {
        taken = true;
        break;
      }
    }
    if (!taken) return mark;
    mark.insert(0, 1, '~');
  }
}

}  // namespace

std::vector<ItemAddress> ItemAddresses(const XmlDocument& qti) {
  std::vector<ItemAddress> items;
  for (int i = qti.FindNext("item", -1); i != -1; i = qti.FindNext("item", i)) {
    ItemAddress item;
    item.block = i;
    item.position = static_cast<int>(items.size()) + 1;
    item.ident = qti.Attribute(i, "ident");
    item.positional = item.ident.empty();
    items.push_back(std::move(item));
  }
  // An ident that an earlier item has is positional: equal idents are
  // neighbours once sorted, the first in the text first among them (a list
  // of indices costs less than a set of the idents on a large file).
  std::vector<uint32_t> byIdent(items.size());
  for (uint32_t n = 0; n < byIdent.size(); ++n) byIdent[n] = n;
  std::stable_sort(byIdent.begin(), byIdent.end(), [&items](uint32_t a, uint32_t b) {
    return items[a].ident < items[b].ident;
  });
  for (size_t k = 1; k < byIdent.size(); ++k) {
    if (items[byIdent[k]].ident == items[byIdent[k - 1]].ident) items[byIdent[k]].positional = true;
  }
  const std::string mark = PositionMark(items);
  for (ItemAddress& item : items) {
    item.address =
        item.positional ? mark + std::to_string(item.position) : item.ident;
  }
  return items;
}

int FindItemByAddress(const XmlDocument& qti, std::string_view address) {
  // An ident is the address of the first item that has it, and positional
  // addresses all begin with "~": any other address is found without
  // listing every item, which on a large file costs more than the item.
  if (!address.empty() && address.front() != '~') {
    for (int i = qti.FindNext("item", -1); i != -1; i = qti.FindNext("item", i)) {
      if (qti.Attribute(i, "ident") == address) return i;
    }
    return -1;
  }
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  for (const ItemAddress& item : items) {
    if (item.address == address) return item.block;
  }
  return -1;
}

}  // namespace pellmark
