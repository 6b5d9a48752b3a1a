#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "xml/xml_document.h"

namespace pellmark {
namespace {

struct Case {
  const char* name;
  std::string input;
  int index;
  std::string expected;
};

TEST(XmlContentTest, BlockText) {
  const Case cases[] = {
      {"tag", "<a>x</a>", 0, "<a>"},
      {"text", "<a> x </a>", 1, " x "},
      {"unterminated data leaves out leading blanks", "<a/>  y ", 1, "y "},
      {"index -1", "<a/>", -1, ""},
      {"index past end", "<a/>", 1, ""},
      {"index INT_MAX", "<a/>", INT_MAX, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc;
    doc.Parse(c.input);
    EXPECT_EQ(doc.BlockText(c.index), c.expected);
  }
}

TEST(XmlContentTest, ElementXml) {
  const Case cases[] = {
      {"white space between lines dropped", "<a>\r\n <b>x</b>\r\n</a>", 0,
       "<a><b>x</b></a>"},
      {"inner element", "<a>\r\n <b>x</b>\r\n</a>", 1, "<b>x</b>"},
      {"text keeps its blanks, blank runs go", "<p> x <i>y</i> </p>", 0,
       "<p> x <i>y</i></p>"},
      {"comments and cdata stay", "<a><!--c--><![CDATA[d]]></a>", 0,
       "<a><!--c--><![CDATA[d]]></a>"},
      {"empty tag alone", "<a><b/><c/></a>", 1, "<b/>"},
      {"text alone", "<a>x<b/></a>", 1, "x"},
      {"end tag alone", "<a>x</a><b/>", 2, "</a>"},
      {"stops at the element's end", "<r><a>x</a><b/></r>", 1, "<a>x</a>"},
      {"unclosed runs to the end", "<a><b>x", 0, "<a><b>x"},
      {"index -1", "<a/>", -1, ""},
      {"index past end", "<a/>", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc;
    doc.Parse(c.input);
    EXPECT_EQ(doc.ElementXml(c.index), c.expected);
  }
}

TEST(XmlContentTest, ElementText) {
  const Case cases[] = {
      {"text with both blank pairs", "<mattext>  Hello  </mattext>", 0, "  Hello  "},
      {"cdata content", "<mattext><![CDATA[<b>x</b>]]></mattext>", 0, "<b>x</b>"},
      {"empty cdata", "<m><![CDATA[]]></m>", 0, ""},
      {"short marked section has no content", "<m><![x]]></m>", 0, ""},
      {"only the block right after the tag", "<a>x<b/>y</a>", 0, "x"},
      {"comment first", "<a><!-- c -->x</a>", 0, ""},
      {"empty tag", "<a/>", 0, ""},
      {"start tag at the end", "<a>", 0, ""},
      {"child element first", "<a><b>x</b></a>", 0, ""},
      {"text block itself", "<a> x </a>", 1, " x "},
      {"cdata block itself", "<a><![CDATA[y]]></a>", 1, "y"},
      {"end tag", "<a>x</a>", 2, ""},
      {"entities stay raw", "<a>&lt;&#65;</a>", 0, "&lt;&#65;"},
      {"index -1", "<a>x</a>", -1, ""},
      {"index past end", "<a>x</a>", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc;
    doc.Parse(c.input);
    EXPECT_EQ(doc.ElementText(c.index), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
