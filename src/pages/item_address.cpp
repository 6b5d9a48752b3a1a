#include "pages/item_address.h"

#include <cstdint>
#include <string_view>

#include "pages/first_of_equal.h"
#include "qti2/qti2_item_file.h"
#include "qti2/qti2_test_file.h"

namespace pellmark {

namespace {

// Positional addresses are this mark followed by the position: "~item"
// with the fewest leading "~" that no ident of the text begins with, so a
// positional address can never be mistaken for an ident. An ident begins
// with the mark of k "~" exactly when it has k leading "~" then "item", so
// one pass notes the counts taken; n idents take at most n of them.
std::string PositionMark(const std::vector<ItemAddress>& items) {
  constexpr std::string_view kWord = "item";
  std::vector<bool> taken(items.size() + 2, false);
  for (const ItemAddress& item : items) {
    const size_t tildes = item.ident.find_first_not_of('~');
    if (tildes == 0 || tildes == std::string::npos || tildes >= taken.size()) continue;
    if (std::string_view(item.ident).substr(tildes).starts_with(kWord)) taken[tildes] = true;
  }
  size_t tildes = 1;
  while (taken[tildes]) ++tildes;
  return std::string(tildes, '~') + std::string(kWord);
}

// A QTI 2.x or 3.0 file is one item, named by its identifier.
std::vector<ItemAddress> Qti2ItemAddress(const XmlDocument& qti, int root) {
  ItemAddress item;
  item.block = root;
  item.position = 1;
  item.ident = qti.Attribute(root, "identifier");
  item.positional = item.ident.empty() || item.ident.front() == '~';
  item.address = item.positional ? "~item1" : item.ident;
  return {item};
}

// The items of a QTI 2.x or 3.0 test are its item references, named by
// their identifiers.
std::vector<ItemAddress> Qti2TestItems(const XmlDocument& qti, int root) {
  std::vector<ItemAddress> items;
  for (const qti2::TestEntry& entry : qti2::ReadTestEntries(qti, root)) {
    if (entry.kind != qti2::TestEntry::ItemRef) continue;
    ItemAddress& item = items.emplace_back();
    item.block = entry.element;
    item.position = static_cast<int>(items.size());
    item.ident = entry.identifier;
    item.positional = item.ident.empty();
  }
  return items;
}

std::vector<ItemAddress> QtiItems(const XmlDocument& qti) {
  if (const int root = qti2::TestRootOf(qti); root != -1) return Qti2TestItems(qti, root);
  std::vector<ItemAddress> items;
  for (int i = qti.FindNext("item", -1); i != -1; i = qti.FindNext("item", i)) {
    ItemAddress item;
    item.block = i;
    item.position = static_cast<int>(items.size()) + 1;
    item.ident = qti.Attribute(i, "ident");
    item.positional = item.ident.empty();
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::vector<ItemAddress> ItemAddresses(const XmlDocument& qti) {
  if (const int root = qti2::ItemRootOf(qti); root != -1) return Qti2ItemAddress(qti, root);
  std::vector<ItemAddress> items = QtiItems(qti);
  // An ident that an earlier item has is positional.
  const std::vector<uint32_t> first = FirstOfEqual(
      static_cast<uint32_t>(items.size()),
      [&items](uint32_t n) { return std::string_view(items[n].ident); });
  for (uint32_t n = 0; n < items.size(); ++n)
    if (first[n] != n) items[n].positional = true;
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
  if (const int root = qti2::ItemRootOf(qti); root != -1) {
    return Qti2ItemAddress(qti, root).front().address == address ? root : -1;
  }
  if (!address.empty() && address.front() != '~' && qti2::TestRootOf(qti) == -1) {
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
