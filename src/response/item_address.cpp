#include "response/item_address.h"

#include <unordered_set>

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
  std::unordered_set<std::string> seen;
  for (int i = qti.FindNext("item", -1); i != -1; i = qti.FindNext("item", i)) {
    ItemAddress item;
    item.block = i;
    item.position = static_cast<int>(items.size()) + 1;
    item.ident = qti.Attribute(i, "ident");
    item.positional = item.ident.empty() || !seen.insert(item.ident).second;
    items.push_back(std::move(item));
  }
  const std::string mark = PositionMark(items);
  for (ItemAddress& item : items) {
    item.address =
        item.positional ? mark + std::to_string(item.position) : item.ident;
  }
  return items;
}

int FindItemByAddress(const XmlDocument& qti, std::string_view address) {
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  for (const ItemAddress& item : items) {
    if (item.address == address) return item.block;
  }
  return -1;
}

}  // namespace pellmark
