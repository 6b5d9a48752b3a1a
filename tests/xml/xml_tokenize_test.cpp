#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/recording_host.h"
#include "xml/xml_document.h"
#include "xml/xml_test_util.h"

namespace pellmark {
namespace {

struct Case {
  const char* name;
  std::string input;
  std::string expected;
};

void ExpectBlocks(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    RecordingHost host;
    XmlDocument doc(&host);
    EXPECT_TRUE(doc.Parse(c->input));
    EXPECT_EQ(DescribeBlocks(doc), c->expected);
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST(XmlTokenizeTest, WellFormedConstructs) {
  const Case cases[] = {
      {"empty", "", ""},
      {"white space only", " \t\r\n\f\v", ""},
      {"element with text", "<a>x</a>",
       "StartTag 0 [<a>] | Text 1 [x] | EndTag 1 [</a>]"},
      {"white space between tags is not stored",
       "<r>\r\n  <b/>\r\n</r>\r\n",
       "StartTag 0 [<r>] | EmptyTag 1 [<b/>] | EndTag 1 [</r>]"},
      {"text keeps its surrounding blanks", "<p> some text </p>",
       "StartTag 0 [<p>] | Text 1 [ some text ] | EndTag 1 [</p>]"},
      {"nesting", "<a><b/><c>t</c></a>",
       "StartTag 0 [<a>] | EmptyTag 1 [<b/>] | StartTag 1 [<c>] | Text 2 [t] "
       "| EndTag 2 [</c>] | EndTag 1 [</a>]"},
      {"xml declaration", "<?xml version='1.0'?>",
       "XmlDeclaration 0 [<?xml version='1.0'?>]"},
      {"stylesheet counts as xml declaration", "<?xml-stylesheet href='s'?>",
       "XmlDeclaration 0 [<?xml-stylesheet href='s'?>]"},
      {"processing instruction", "<?php x ?>",
       "ProcessingInstruction 0 [<?php x ?>]"},
      {"upper-case XML is a processing instruction", "<?XML?>",
       "ProcessingInstruction 0 [<?XML?>]"},
      {"shortest processing instruction", "<?>",
       "ProcessingInstruction 0 [<?>]"},
      {"comment", "<a><!-- x > y --></a>",
       "StartTag 0 [<a>] | Comment 1 [<!-- x > y -->] | EndTag 1 [</a>]"},
      {"shortest comment", "<!-->", "Comment 0 [<!-->]"},
      {"cdata holds markup", "<![CDATA[a<b]]>", "CData 0 [<![CDATA[a<b]]>]"},
      {"other marked section", "<![IGNORE[x]]>", "CData 0 [<![IGNORE[x]]>]"},
      {"lower-case doctype is a declaration", "<!doctype html>",
       "Declaration 0 [<!doctype html>]"},
      {"entity declaration", "<!ENTITY e 'v'>", "Declaration 0 [<!ENTITY e 'v'>]"},
      {"end tag with blank after <", "< /a>", "EndTag 0 [< /a>]"},
      {"empty tag with attribute", "<a x='1' />", "EmptyTag 0 [<a x='1' />]"},
      {"empty tag with blank after /", "<a/ >", "EmptyTag 0 [<a/ >]"},
      {"slash inside a value", "<a href='x/y'>", "StartTag 0 [<a href='x/y'>]"},
      {"slash not last", "<a/b>", "StartTag 0 [<a/b>]"},
      {"bare brackets", "<></>", "StartTag 0 [<>] | EndTag 1 [</>]"},
      {"bytes pass through", std::string("<a>\0\xc3\xa9</a>", 10),
       "StartTag 0 [<a>] | Text 1 [" + std::string("\0\xc3\xa9", 3) +
           "] | EndTag 1 [</a>]"},
  };
  ExpectBlocks(std::begin(cases), std::end(cases));
}

// Malformed input never fails; it turns into Unterminated blocks, blocks
// cut at the first ">", or depths that do not return to 0. Character data
// is Unterminated when no "<" follows it and Text when one does.
TEST(XmlTokenizeTest, MalformedInputIsAbsorbed) {
  const Case cases[] = {
      {"stray end tag makes depth negative", "</a><b>",
       "EndTag 0 [</a>] | StartTag -1 [<b>]"},
      {"character data alone", "abc", "Unterminated 0 [abc]"},
      {"leading blanks of final data dropped", "  abc  ",
       "Unterminated 0 [abc  ]"},
      {"final data after markup", "<a>x  ", "StartTag 0 [<a>] | Unterminated 1 [x  ]"},
      {"unclosed tag", "<a", "Unterminated 0 [<a]"},
      {"unclosed tag after text", "a<b", "Text 0 [a] | Unterminated 0 [<b]"},
      {"unclosed comment", "x<!-- never closed",
       "Text 0 [x] | Unterminated 0 [<!-- never closed]"},
      {"unclosed cdata", "<![CDATA[x]>", "Unterminated 0 [<![CDATA[x]>]"},
      {"unclosed processing instruction", "<?pi >", "Unterminated 0 [<?pi >]"},
      {"comment terminator must follow the <", "<!-->-->",
       "Comment 0 [<!-->] | Unterminated 0 [-->]"},
      {"doctype subset cut at first >, nothing after",
       "<!DOCTYPE x [<!ENTITY e 'v'>]>",
       "Doctype 0 [<!DOCTYPE x [<!ENTITY e 'v'>] | Unterminated 0 []>]"},
      {"doctype subset cut at first >, markup after",
       "<!DOCTYPE x [<!ENTITY e 'v'>]><r/>",
       "Doctype 0 [<!DOCTYPE x [<!ENTITY e 'v'>] | Text 0 []>] | EmptyTag 0 [<r/>]"},
      {"> inside a value ends the tag", "<a t='x>y'>",
       "StartTag 0 [<a t='x>] | Unterminated 1 [y'>]"},
      {"> inside a value, markup after", "<a t='x>y'></a>",
       "StartTag 0 [<a t='x>] | Text 1 [y'>] | EndTag 1 [</a>]"},
      {"data after empty tag", "<br/>/x", "EmptyTag 0 [<br/>] | Unterminated 0 [/x]"},
      {"data after empty tag, markup after", "<br/>/x<p/>",
       "EmptyTag 0 [<br/>] | Text 0 [/x] | EmptyTag 0 [<p/>]"},
      {"stray < starts a tag", "a < b > c",
       "Text 0 [a ] | StartTag 0 [< b >] | Unterminated 1 [c]"},
      {"unclosed start tags leave depth up", "<a><b><c/>",
       "StartTag 0 [<a>] | StartTag 1 [<b>] | EmptyTag 2 [<c/>]"},
  };
  ExpectBlocks(std::begin(cases), std::end(cases));
}

// Texts denser than the list's first guess make it grow while tokenizing;
// every block must survive the moves.
TEST(XmlTokenizeTest, DenseMarkupKeepsEveryBlock) {
  struct DenseCase {
    const char* name;
    std::string unit;
    std::function<std::string(int)> described_unit;
  };
  const DenseCase cases[] = {
      {"two-byte tags", "<>",
       [](int i) { return "StartTag " + std::to_string(i) + " [<>]"; }},
      {"empty tags", "<a/>", [](int) { return std::string("EmptyTag 0 [<a/>]"); }},
      {"one-byte text between tags", "<b/>x",
       [](int) { return std::string("EmptyTag 0 [<b/>] | Text 0 [x]"); }},
  };
  constexpr int kUnits = 5000;
  for (const DenseCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    std::string expected;
    for (int i = 0; i < kUnits; ++i) {
      text += c.unit;
      expected += c.described_unit(i) + " | ";
    }
    text += "<z>";
    expected += "StartTag " + std::to_string(c.unit == "<>" ? kUnits : 0) + " [<z>]";
    XmlDocument doc;
    doc.Parse(text);
    EXPECT_EQ(DescribeBlocks(doc), expected);
  }
}

TEST(XmlTokenizeTest, FinalLessThanShowsTheDebugBoxOnce) {
  struct BoxCase {
    const char* name;
    std::string input;
    MessageAnswer answer;
    std::string expected_blocks;
    std::string expected_box;
  };
  const BoxCase cases[] = {
      {"after text, OK", "abc<", MessageAnswer::Ok,
       "Text 0 [abc] | TruncatedTag 0 [<]",
       "Block type -1 \r\n starts 3 [<] len 4294967295 [b]\r\n"},
      {"after text, Cancel keeps the blocks", "abc<", MessageAnswer::Cancel,
       "Text 0 [abc] | TruncatedTag 0 [<]",
       "Block type -1 \r\n starts 3 [<] len 4294967295 [b]\r\n"},
      {"inside an element", "<a><", MessageAnswer::Ok,
       "StartTag 0 [<a>] | TruncatedTag 1 [<]",
       "Block type -1 \r\n starts 3 [<] len 4294967295 [a]\r\n"},
      {"at offset 0 shows a blank", "<", MessageAnswer::Ok,
       "TruncatedTag 0 [<]",
       "Block type -1 \r\n starts 0 [<] len 4294967295 [ ]\r\n"},
      {"at offset 1 shows a blank", "x<", MessageAnswer::Cancel,
       "Text 0 [x] | TruncatedTag 0 [<]",
       "Block type -1 \r\n starts 1 [<] len 4294967295 [ ]\r\n"},
      {"after white space", "<a/>  <", MessageAnswer::Ok,
       "EmptyTag 0 [<a/>] | TruncatedTag 0 [<]",
       "Block type -1 \r\n starts 6 [<] len 4294967295 [ ]\r\n"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHost host;
    host.answers.push_back(c.answer);
    XmlDocument doc(&host);
    EXPECT_TRUE(doc.Parse(c.input));
    EXPECT_EQ(DescribeBlocks(doc), c.expected_blocks);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.expected_box);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::OkCancel);
  }
}

TEST(XmlTokenizeTest, WithoutAHostTheDefaultHostHearsTheBox) {
  RecordingHost host;
  SetDefaultHost(&host);
  XmlDocument doc;
  doc.Parse("abc<");
  SetDefaultHost(nullptr);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "Block type -1 \r\n starts 3 [<] len 4294967295 [b]\r\n");
}

TEST(XmlTokenizeTest, ParsingAgainReplacesBlocksAndNames) {
  XmlDocument doc;
  const char* c_text = "<item/><x>";
  doc.Parse(c_text);
  EXPECT_EQ(doc.ElementName(0), "item");
  doc.Parse(std::string("<other>t</other>"));
  EXPECT_EQ(DescribeBlocks(doc), "StartTag 0 [<other>] | Text 1 [t] | EndTag 1 [</other>]");
  EXPECT_EQ(doc.ElementName(0), "other");
  doc.Parse(static_cast<const char*>(nullptr));
  EXPECT_EQ(doc.BlockCount(), 0);
  EXPECT_EQ(doc.text(), "");
}

// The C-string overload stops at the first NUL; the string overload keeps
// every byte.
TEST(XmlTokenizeTest, StringOverloadKeepsEmbeddedNul) {
  const std::string bytes("<a/>\0<b/>", 9);
  XmlDocument from_chars;
  from_chars.Parse(bytes.c_str());
  EXPECT_EQ(DescribeBlocks(from_chars), "EmptyTag 0 [<a/>]");
  XmlDocument from_string;
  from_string.Parse(bytes);
  EXPECT_EQ(from_string.text(), bytes);
  EXPECT_EQ(DescribeBlocks(from_string),
            "EmptyTag 0 [<a/>] | Text 0 [" + std::string(1, '\0') +
                "] | EmptyTag 0 [<b/>]");
}

}  // namespace
}  // namespace pellmark
