#include <gtest/gtest.h>

#include <string>

#include "pages/item_list.h"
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
      {"neither ident nor title: listed and addressed by position",
       "<questestinterop><item ident='a'/><item/></questestinterop>",
       "<a href='#a'>a</a><br>\n<a href='#~item2'>Item 2</a><br>\n"},
      {"a repeated ident: the later item is addressed by position",
       "<questestinterop><item ident='d' title='One'/>"
       "<item ident='d' title='Two'/></questestinterop>",
       "<a href='#d'>One</a><br>\n<a href='#~item2'>Two</a><br>\n"},
      {"the position mark grows past every ident that begins with it",
       "<questestinterop><item ident='~item2'/><item ident='~~itemx'/><item/>"
       "</questestinterop>",
       "<a href='#~item2'>~item2</a><br>\n<a href='#~~itemx'>~~itemx</a><br>\n"
       "<a href='#~~~item3'>Item 3</a><br>\n"},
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
      {"an item that is the root is listed",
       "<item ident='root'><item ident='child'/></item>",
       "<a href='#root'>root</a><br>\n<a href='#child'>child</a><br>\n"},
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

// Canvas titles every item "Question", D2L often none, some exports the
// item's own ident: such entries get the first words of their question
// text; entries with a title of their own stay as they are.
TEST(ItemListHtmlTest, EntriesWithoutTitlesOfTheirOwnShowTheirFirstWords) {
  const std::string text =
      "<questestinterop>"
      "<item ident='q1' title='Question'><presentation><material>"
      "<mattext texttype='text/html'>&lt;div&gt;&lt;p&gt;What is&amp;nbsp;the "
      "&lt;b&gt;first&lt;/b&gt;\tletter?&lt;/p&gt;&lt;/div&gt;</mattext>"
      "</material></presentation></item>"
      "<item ident='q2' title='Question'><presentation><flow><material>"
      "<mat_extension><mat_formattedtext>  </mat_formattedtext></mat_extension>"
      "<mattext>A &amp; B &lt;c&gt; caf&#233;</mattext></material></flow>"
      "</presentation></item>"
      "<item ident='own' title='Own title'><presentation><material>"
      "<mattext>ignored</mattext></material></presentation></item>"
      "<item ident='d2l'><presentation><material><mattext>"
      "one two three four five six seven eight nine ten eleven twelve "
      "thirteen fourteen</mattext></material></presentation></item>"
      "<item title=''><presentation><response_lid ident='r'><material>"
      "<mattext>only an answer</mattext></material></response_lid>"
      "</presentation></item>"
      "<item ident='nothing'/>"
      "<item ident='QUES_7' title='QUES_7'><presentation><material>"
      "<mattext>The ident again</mattext></material></presentation></item>"
      "<item ident='q8' title='q8 '><presentation><material>"
      "<mattext>not the ident</mattext></material></presentation></item>"
      "</questestinterop>";
  EXPECT_EQ(ListOf(text),
            "<a href='#q1'>Question - What is the first letter?</a><br>\n"
            "<a href='#q2'>Question - A &amp; B &lt;c&gt; caf\xC3\xA9</a><br>\n"
            "<a href='#own'>Own title</a><br>\n"
            "<a href='#d2l'>d2l - one two three four five six seven eight nine "
            "ten eleven...</a><br>\n"
            "<a href='#~item5'>Item 5 - only an answer</a><br>\n"
            "<a href='#nothing'>nothing</a><br>\n"
            "<a href='#QUES_7'>QUES_7 - The ident again</a><br>\n"
            "<a href='#q8'>q8 </a><br>\n");
}

// The words are HTML text: a form feed is white space there, a vertical
// tab is not.
TEST(ItemListHtmlTest, FirstWordsCollapseHtmlWhiteSpace) {
  XmlDocument qti;
  qti.Parse("<item ident='x'><presentation><material><mattext>\fone\f\t two\vthree"
            "</mattext></material></presentation></item>");
  EXPECT_EQ(FirstWordsOfItem(qti, 0, true), "one two\vthree");
}

TEST(ItemListHtmlTest, FirstWordsInPagesOfOtherCharsets) {
  XmlDocument qti;
  qti.Parse("<item ident='x'><presentation><material><mattext>caf&#233; "
            "\xE9t\xE9</mattext></material></presentation></item>");
  EXPECT_EQ(FirstWordsOfItem(qti, 0, false), "caf&#233; \xE9t\xE9");
  EXPECT_EQ(FirstWordsOfItem(qti, 0, true, 3), "caf...");
}

}  // namespace
}  // namespace pellmark
