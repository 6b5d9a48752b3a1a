#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "support/recording_host.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

// Answers the debug box of the inputs that end in "<".
RecordingHost quiet_host;

XmlDocument Parsed(const std::string& text) {
  XmlDocument doc(&quiet_host);
  doc.Parse(text);
  return doc;
}

TEST(XmlNavigationTest, ElementNames) {
  struct Case {
    const char* name;
    std::string input;
    int index;
    std::string expected;
  };
  const Case cases[] = {
      {"start tag with attribute", "<item ident='a'>", 0, "item"},
      {"end tag", "</item>", 0, "item"},
      {"empty tag", "<item/>", 0, "item"},
      {"blank after <", "< item>", 0, "item"},
      {"blanks around end tag name", "</ item >", 0, "item"},
      {"tab ends a name", "<a\tb='1'>", 0, "a"},
      {"slash ends a name", "<a/b>", 0, "a"},
      {"namespace prefix kept", "<imsmd:lom>", 0, "imsmd:lom"},
      {"name bytes kept", "<\xc3\xa9l\xc3\xa8ve>", 0, "\xc3\xa9l\xc3\xa8ve"},
      {"unterminated tag has no delimiter", "<abc", 0, ""},
      {"unterminated tag with a delimiter", "<b x", 0, "b"},
      {"unterminated data gets what the rule yields", "abc def", 0, "bc"},
      {"final < has no name", "<", 0, ""},
      {"text block", "<a>x y</a>", 1, ""},
      {"comment", "<!--c d-->", 0, ""},
      {"cdata", "<![CDATA[c d]]>", 0, ""},
      {"index -1", "<a/>", -1, ""},
      {"index past end", "<a/>", 1, ""},
      {"index INT_MIN", "<a/>", INT_MIN, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc = Parsed(c.input);
    EXPECT_EQ(doc.ElementName(c.index), c.expected);
    EXPECT_EQ(doc.ElementName(c.index), c.expected) << "from the cache";
  }
}

// Blocks: 0 <a>, 1 <c>, 2 <b/>, 3 </c>, 4 <b/>, 5 </a>, 6 t, 7 <b/>, 8 <d>,
// 9 <e>, 10 <b/>, 11 </e>, 12 </d>. The tail after </a> is outside a, and
// its last b stands as deep as the b inside c: no search from inside a may
// reach them.
const char kNested[] = "<a><c><b/></c><b/></a>t<b/><d><e><b/></e></d>";

// Names far from the "<" or longer than the cache holds are looked up
// afresh each time; they must read and match exactly like short ones.
TEST(XmlNavigationTest, LongAndDistantNamesReadAndMatch) {
  struct Case {
    const char* name;
    std::string element_name;
    std::string tag;
  };
  const std::string long_name(300, 'n');
  const std::string blanks(300, ' ');
  const Case cases[] = {
      {"name of 255 bytes", std::string(255, 'm'), "<" + std::string(255, 'm') + " a='1'/>"},
      {"name of 300 bytes", long_name, "<" + long_name + " a='1'/>"},
      {"name after 300 blanks", "x", "<" + blanks + "x a='1'/>"},
      {"name after 253 blanks", "y", "<" + std::string(253, ' ') + "y a='1'/>"},
      {"name after 254 blanks", "y", "<" + std::string(254, ' ') + "y a='1'/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const XmlDocument doc = Parsed("<r>" + c.tag + "<" + c.element_name + "x/></r>");
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(doc.ElementName(1), c.element_name);
      EXPECT_EQ(doc.FindNext(c.element_name, -1), 1);
      EXPECT_EQ(doc.FindChild(0, c.element_name), 1);
      EXPECT_EQ(doc.FindNext(c.element_name + "x", -1), 2);
      EXPECT_EQ(doc.Attribute(1, "a"), "1");
    }
  }
}

TEST(XmlNavigationTest, SearchesWalkDepthsAsDocumented) {
  struct Case {
    const char* name;
    std::function<int(const XmlDocument&)> query;
    int expected;
  };
  const Case cases[] = {
      {"child finds the direct child, not the nested one",
       [](auto& d) { return d.FindChild(0, "b"); }, 4},
      {"child with empty name takes the first element",
       [](auto& d) { return d.FindChild(0, ""); }, 1},
      {"child of a nested element", [](auto& d) { return d.FindChild(1, "b"); }, 2},
      {"child of an empty tag", [](auto& d) { return d.FindChild(2, ""); }, -1},
      {"child from an end tag", [](auto& d) { return d.FindChild(3, ""); }, -1},
      {"child from a text block", [](auto& d) { return d.FindChild(6, ""); }, -1},
      {"child of a missing name", [](auto& d) { return d.FindChild(0, "x"); }, -1},
      {"child names are case-sensitive", [](auto& d) { return d.FindChild(0, "B"); }, -1},
      {"sibling passes over the children", [](auto& d) { return d.FindSibling(1, ""); }, 4},
      {"sibling by name", [](auto& d) { return d.FindSibling(1, "b"); }, 4},
      {"sibling stops where the parent ends",
       [](auto& d) { return d.FindSibling(2, "b"); }, -1},
      {"sibling of the last child", [](auto& d) { return d.FindSibling(4, ""); }, -1},
      {"sibling at top level", [](auto& d) { return d.FindSibling(0, "b"); }, 7},
      {"sibling of the top-level b", [](auto& d) { return d.FindSibling(7, ""); }, 8},
      {"descendant, first", [](auto& d) { return d.FindDescendant(0, 0, "b"); }, 2},
      {"descendant, next", [](auto& d) { return d.FindDescendant(0, 2, "b"); }, 4},
      {"descendant, none left", [](auto& d) { return d.FindDescendant(0, 4, "b"); }, -1},
      {"descendant with empty name", [](auto& d) { return d.FindDescendant(0, 1, ""); }, 2},
      {"descendant stops at the parent's end",
       [](auto& d) { return d.FindDescendant(1, 2, "b"); }, -1},
      {"descendant with after below -1",
       [](auto& d) { return d.FindDescendant(0, -2, "b"); }, -1},
      {"descendant with after INT_MAX",
       [](auto& d) { return d.FindDescendant(0, INT_MAX, "b"); }, -1},
      {"descendant of a text block",
       [](auto& d) { return d.FindDescendant(6, 6, ""); }, -1},
      {"next from the start", [](auto& d) { return d.FindNext("b", -1); }, 2},
      {"next ignores depth", [](auto& d) { return d.FindNext("b", 4); }, 7},
      {"next ignores depth, deeper", [](auto& d) { return d.FindNext("b", 7); }, 10},
      {"next finds end tags never", [](auto& d) { return d.FindNext("c", 1); }, -1},
      {"next from the last block", [](auto& d) { return d.FindNext("b", 12); }, -1},
      {"next with empty name is no wildcard",
       [](auto& d) { return d.FindNext("", -1); }, -1},
      {"next with after below -1", [](auto& d) { return d.FindNext("b", -2); }, -1},
      {"next with after INT_MAX", [](auto& d) { return d.FindNext("b", INT_MAX); }, -1},
  };
  const XmlDocument doc = Parsed(kNested);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.query(doc), c.expected);
  }
}

TEST(XmlNavigationTest, IndicesOutsideTheListFindNothing) {
  const XmlDocument doc = Parsed(kNested);
  const XmlDocument empty = Parsed("");
  for (int index : {-1, -2, 13, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(doc.FindChild(index, ""), -1);
    EXPECT_EQ(doc.FindSibling(index, ""), -1);
    EXPECT_EQ(doc.FindDescendant(index, 0, ""), -1);
    EXPECT_EQ(doc.FindDescendant(0, index, "b"), -1);
    EXPECT_EQ(empty.FindNext("b", index), -1);
    if (index != -1) {
      EXPECT_EQ(doc.FindNext("b", index), -1);
    }
  }
}

TEST(XmlNavigationTest, OnlyElementsMatch) {
  struct Case {
    const char* name;
    std::string input;
    std::function<int(const XmlDocument&)> query;
    int expected;
  };
  const Case cases[] = {
      {"text, comment and instruction are skipped",
       "<a>t<!--c--><?p?><![CDATA[d]]><b/></a>",
       [](auto& d) { return d.FindChild(0, ""); }, 5},
      {"an unterminated tag never matches", "<a><b x",
       [](auto& d) { return d.FindChild(0, "b"); }, -1},
      {"nor is it found by FindNext", "<a><b x",
       [](auto& d) { return d.FindNext("b", -1); }, -1},
      {"an unterminated block may start a search", "<a><b/></a><b x",
       [](auto& d) { return d.FindDescendant(3, 0, ""); }, 1},
      {"a final < may start a search", "<a><b/></a><",
       [](auto& d) { return d.FindDescendant(3, 0, "b"); }, 1},
      {"namespace prefix is part of the name", "<imsmd:lom/>",
       [](auto& d) { return d.FindNext("lom", -1); }, -1},
      {"prefixed name matches whole", "<imsmd:lom/>",
       [](auto& d) { return d.FindNext("imsmd:lom", -1); }, 0},
      {"stray end tags: sibling scan stops at lower depth", "</x><a/><b/>",
       [](auto& d) { return d.FindSibling(1, "b"); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const XmlDocument doc = Parsed(c.input);
    EXPECT_EQ(c.query(doc), c.expected);
  }
}

}  // namespace
}  // namespace pellmark
