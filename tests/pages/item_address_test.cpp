#include "pages/item_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmark {
namespace {

// An address names the same item whether it is looked up on its own or
// found in the list of every item's address.
TEST(ItemAddressTest, AnAddressFindsTheItemTheListLinksTo) {
  XmlDocument qti;
  qti.Parse(
      "<questestinterop><item ident='q1'/><item ident='q1'/><item/>"
      "<item ident='~item9'/><section><item ident='inner'/></section>"
      "<item ident='Q1'/></questestinterop>");
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  ASSERT_EQ(items.size(), 6u);
  // "~item9" is an ident, so positions take a longer mark.
  const std::vector<std::string> expected = {"q1", "~~item2", "~~item3", "~item9", "inner", "Q1"};
  for (size_t n = 0; n < items.size(); ++n) {
    SCOPED_TRACE(items[n].address);
    EXPECT_EQ(items[n].address, expected[n]);
    EXPECT_EQ(FindItemByAddress(qti, items[n].address), items[n].block);
  }
  struct Case {
    const char* name;
    std::string address;
  };
  const Case unknown[] = {
      {"empty", ""},
      {"another letter case", "INNER"},
      {"a position under a mark the text does not use", "~item2"},
      {"a position beyond the last item", "~~item7"},
  };
  for (const Case& c : unknown) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindItemByAddress(qti, c.address), -1);
  }
}

// The address of an item without an ident placed after items with
// `idents`: the shortest mark that begins none of them, then its position.
std::string PositionalAddressAfter(const std::vector<std::string>& idents) {
  std::string text = "<questestinterop>";
  for (const std::string& ident : idents) text += "<item ident='" + ident + "'/>";
  text += "<item/></questestinterop>";
  XmlDocument qti;
  qti.Parse(text);
  return ItemAddresses(qti).back().address;
}

TEST(ItemAddressTest, PositionsTakeTheShortestMarkNoIdentBeginsWith) {
  std::vector<std::string> chain;
  for (std::string mark = "~item"; chain.size() < 300; mark.insert(0, 1, '~'))
    chain.push_back(mark + "x");
  struct Case {
    const char* name;
    std::vector<std::string> idents;
    std::string expected;
  };
  const Case cases[] = {
      {"no idents", {}, "~item1"},
      {"idents without the mark", {"item", "~ite", "~Item", "~~~", "a~item"}, "~item6"},
      {"the mark taken", {"~item9"}, "~~item2"},
      {"a longer mark taken leaves the short one free", {"~~item"}, "~item2"},
      {"a gap among the marks taken", {"~item", "~~~item", "~~itemize"}, "~~~~item4"},
      {"the same mark many times", {"~item", "~item1", "~item2"}, "~~item4"},
      {"a chain of marks", chain, std::string(301, '~') + "item301"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PositionalAddressAfter(c.idents), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
