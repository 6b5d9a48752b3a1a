#include <gtest/gtest.h>

#include <string>

#include "document/item_list.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

std::string ListOf(const std::string& text) {
  XmlDocument qti;
  qti.Parse(text);
  return ItemListHtml(qti);
}

TEST(ItemListHtmlTest, OneLinkPerItemInDocumentOrder) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"no items", "<questestinterop></questestinterop>", ""},
      {"title wins over ident",
       "<questestinterop><item ident='a' title='Alpha'/></questestinterop>",
       "<a href='#a'>Alpha</a><br>\n"},
      {"missing or empty title shows the ident",
       "<questestinterop><item ident='a'/><item ident='b' title=''/>"
       "</questestinterop>",
       "<a href='#a'>a</a><br>\n<a href='#b'>b</a><br>\n"},
      {"neither ident nor title gives an empty link",
       "<questestinterop><item/></questestinterop>",
       "<a href='#'></a><br>\n"},
      {"duplicate idents are both listed",
       "<questestinterop><item ident='d' title='One'/>"
       "<item ident='d' title='Two'/></questestinterop>",
       "<a href='#d'>One</a><br>\n<a href='#d'>Two</a><br>\n"},
      {"items in sections and nested items follow document order",
       "<questestinterop><assessment><section><item ident='s1'>"
       "<item ident='inner'/></item></section></assessment>"
       "<item ident='last'/></questestinterop>",
       "<a href='#s1'>s1</a><br>\n<a href='#inner'>inner</a><br>\n"
       "<a href='#last'>last</a><br>\n"},
      {"values go in raw",
       "<questestinterop><item ident='x&amp;y' title='&lt;b&gt;'/>"
       "</questestinterop>",
       "<a href='#x&amp;y'>&lt;b&gt;</a><br>\n"},
      {"an item that is the first block is not listed",
       "<item ident='root'><item ident='child'/></item>",
       "<a href='#child'>child</a><br>\n"},
      {"element names compare exactly",
       "<questestinterop><Item ident='upper'/><qti:item ident='prefixed'/>"
       "<itemref ident='ref'/></questestinterop>",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListOf(c.text), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
