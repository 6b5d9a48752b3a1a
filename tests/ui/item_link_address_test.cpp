#include "ui/item_link_address.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

TEST(ItemLinkAddressTest, FragmentIsDecodedUnlessItNamesAnItemAsItStands) {
  XmlDocument qti;
  ASSERT_TRUE(qti.Parse(
      "<questestinterop><item ident='two words'/><item ident='caf\xC3\xA9'/>"
      "<item ident='50%25'/><item ident='plain'/></questestinterop>"));
  struct Case {
    const char* fragment;
    const char* address;
  };
  const Case cases[] = {
      {"two%20words", "two words"},
      {"caf%C3%A9", "caf\xC3\xA9"},
      {"50%25", "50%25"},            // an ident with a "%" of its own
      {"plain", "plain"},
      {"no%20such%20item", "no such item"},
      {"100%", "100%"},              // no escape: kept as it came
      {"~item2", "~item2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    EXPECT_EQ(ItemAddressOfFragment(c.fragment, qti), c.address);
  }
}

}  // namespace
}  // namespace pellmark
