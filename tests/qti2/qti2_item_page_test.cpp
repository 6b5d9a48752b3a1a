#include "qti2/qti2_item_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "qti2/qti2_item_file.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {
namespace {

// Seed 1 unless a test asks for another.
std::string Page(std::string_view itemXml, uint32_t seed = 1) {
  XmlDocument xml;
  xml.Parse(std::string(itemXml));
  return PreviewItemHtml(xml, ItemRootOf(xml), "file:///pkg/items/", seed);
}

std::string Item21(std::string_view inside) {
  return R"(<assessmentItem xmlns="http://www.imsglobal.org/xsd/imsqti_v2p1" identifier="i" title="T">)" +
         std::string(inside) + "</assessmentItem>";
}

// Steps forward one character after each hit, so overlapping occurrences count: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1))
    ++n;
  return n;
}

TEST(Qti2ItemPageTest, RecognisesTheRootsOfBothVersionsOnly) {
  struct Case {
    std::string_view text;
    bool item;
  };
  // An item root is recognised only as the document's top element. A leading declaration or
  // comment and a namespace prefix still count. A QTI 1 questestinterop, an assessmentTest, an
  // assessmentItem nested in a div and empty text do not.
  const Case cases[] = {
      {R"(<?xml version="1.0"?><assessmentItem identifier="a"/>)", true},
      {"<!-- made by hand --><qti-assessment-item identifier=\"a\"></qti-assessment-item>",
       true},
      {"<imsqti:assessmentItem xmlns:imsqti=\"x\"/>", true},
      {"<questestinterop><item ident=\"a\"/></questestinterop>", false},
      {"<assessmentTest identifier=\"t\"/>", false},
      {"<div><assessmentItem/></div>", false},
      {"", false},
  };
  for (const Case& c : cases) {
    XmlDocument xml;
    xml.Parse(std::string(c.text));
    // ItemRootOf gives -1 when the document has no item root.
    EXPECT_EQ(ItemRootOf(xml) != -1, c.item) << c.text;
  }
}

// Shuffled lists move only the choices not marked fixed, and the same
// seed, which the page carries, draws the same order again.
TEST(Qti2ItemPageTest, ShuffleKeepsFixedChoicesInPlaceAndFollowsTheSeed) {
  // Eight choices, A to H, each with text "c" plus its identifier.
  std::string choices;
  for (char id = 'A'; id <= 'H'; ++id) {
    // Only the first and last choices are fixed, so the test can check that both ends never move.
    const bool fixed = id == 'A' || id == 'H';
    choices += "<simpleChoice identifier=\"" + std::string(1, id) + "\"" +
               (fixed ? " fixed=\"true\"" : "") + ">c" + std::string(1, id) +
               "</simpleChoice>";
  }
  const std::string item = Item21(
      "<itemBody><choiceInteraction responseIdentifier=\"R\" shuffle=\"true\">" +
      choices + "</choiceInteraction></itemBody>");
  // Reads the first character after each value=" from the start of the simple-choices list onward.
  // Each one-letter identifier becomes one character of the result, such as "ADCFEBGH".
  auto order = [](const std::string& page) {
    std::string ids;
    for (size_t at = page.find("value=\"",
                               page.find("<ul class=\"qti-simple-choices\">"));
         at != std::string::npos; at = page.find("value=\"", at + 1))
      ids += page[at + 7];
    return ids;
  };
  std::set<std::string> orders;
  // Twenty seeds give enough draws to see more than one order.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const std::string page = Page(item, seed);
    const std::string ids = order(page);
    // Exactly eight identifiers must be read, one per choice.
    ASSERT_EQ(ids.size(), 8u) << page;
    EXPECT_EQ(ids.front(), 'A');
    EXPECT_EQ(ids.back(), 'H');
    // Rendering again with the same seed must give the same order.
    EXPECT_EQ(ids, order(Page(item, seed)));
    // The page carries its seed in a hidden field named "seed", with the seed's decimal value.
    EXPECT_NE(page.find("<input type=\"hidden\" name=\"seed\" value=\"" +
                        std::to_string(seed) + "\">"),
              std::string::npos);
    orders.insert(ids);
  }
  // At least two different orders over the twenty seeds, so the seed really changes the draw.
  EXPECT_GT(orders.size(), 1u);
  // Without shuffle the file's order stands.
  std::string still = item;
  // Removes the 15 characters of ` shuffle="true"`: a space, "shuffle", "=", and the quoted
  // "true".
  still.replace(still.find(" shuffle=\"true\""), 15, "");
  // Without shuffling, seed 5 still gives the file's order.
  EXPECT_EQ(order(Page(still, 5)), "ABCDEFGH");
}

// Item content is untrusted: no script element or handler of its own
// reaches the page, no address runs script, and attribute values cannot
// break out of their quotes.
TEST(Qti2ItemPageTest, ItemMarkupCannotRunScriptOrBreakOut) {
  // The body mixes an event handler, a script element, a javascript: address with a leading space,
  // an img with onerror, a root-relative src, an http link and a CDATA section.
  const std::string page = Page(Item21(
      R"x(<itemBody><p onclick="steal()" title="a&quot;&gt;&lt;script&gt;x()&lt;/script&gt;">Hi</p>)x"
      R"x(<script>alert(1)</script><a href=" javascript:alert(2)">link</a>)x"
      R"x(<img src="pic.png" onerror="bad()"/><img src="/abs.png"/><a href="http://example.org/x">web</a>)x"
      R"x(<![CDATA[<b>not markup</b>]]></itemBody>)x"));
  EXPECT_EQ(page.find("onclick"), std::string::npos) << page;
  EXPECT_EQ(page.find("onerror"), std::string::npos) << page;
  EXPECT_EQ(page.find("alert"), std::string::npos) << page;
  EXPECT_EQ(page.find("<script>x()"), std::string::npos) << page;
  // The title's escaped quote and brackets stay escaped, so the value stays inside its quotes.
  EXPECT_NE(
      page.find(R"x(title="a&quot;&gt;&lt;script&gt;x()&lt;/script&gt;")x"),
      std::string::npos)
      << page;
  // The javascript: address is emptied even with its leading space.
  EXPECT_NE(page.find(R"x(<a href="">link</a>)x"), std::string::npos) << page;
  // A relative src resolves against the base, and the onerror attribute is gone.
  EXPECT_NE(page.find(R"x(<img src="file:///pkg/items/pic.png">)x"),
            std::string::npos)
      << page;
  // A root-relative path is kept as written, not joined to the base.
  EXPECT_NE(page.find(R"x(<img src="/abs.png">)x"), std::string::npos) << page;
  EXPECT_NE(page.find(R"x(href="http://example.org/x")x"), std::string::npos)
      << page;
  // CDATA text appears as escaped text, not as markup.
  EXPECT_NE(page.find("&lt;b&gt;not markup&lt;/b&gt;"), std::string::npos)
      << page;
}

// The item has a stylesheet link, a body class, MathML, a rubric block, and feedback and template
// content shown only after processing.
TEST(Qti2ItemPageTest, StylesMathAndBlocksShownBeforeProcessing) {
  const std::string page = Page(Item21(
      R"(<stylesheet href="style/item.css" type="text/css"/>)"
      R"(<itemBody class="qti-layout-row"><p>x <m:math xmlns:m="http://www.w3.org/1998/Math/MathML"><m:mi>x</m:mi></m:math></p>)"
      R"(<rubricBlock view="candidate"><p>Read first</p></rubricBlock>)"
      R"(<feedbackBlock outcomeIdentifier="FB" identifier="ok" showHide="show"><p>Right</p></feedbackBlock>)"
      R"(<feedbackInline outcomeIdentifier="FB" identifier="no" showHide="hide">until answered</feedbackInline>)"
      R"(<templateInline templateIdentifier="T" identifier="a" showHide="show">drawn</templateInline>)"
      R"(</itemBody><modalFeedback outcomeIdentifier="FB" identifier="ok" showHide="show">Modal</modalFeedback>)"));
  // The page's own style rules include a .qti-visually-hidden class.
  EXPECT_NE(page.find(".qti-visually-hidden{"), std::string::npos);
  // The item's stylesheet becomes a link resolved against the base.
  EXPECT_NE(
      page.find(
          R"(<link rel="stylesheet" href="file:///pkg/items/style/item.css">)"),
      std::string::npos)
      << page;
  // The itemBody's class is appended after the page's own qti-item-body class.
  EXPECT_NE(page.find(R"(<div class="qti-item-body qti-layout-row">)"),
            std::string::npos)
      << page;
  // The MathML prefix "m:" is dropped from the math elements.
  EXPECT_NE(page.find("<math><mi>x</mi></math>"), std::string::npos) << page;
  // A rubric block for the candidate view is shown.
  EXPECT_NE(page.find("Read first"), std::string::npos);
  // No feedback before the first attempt, not even a block that hides
  // only once its outcome matches.
  EXPECT_EQ(page.find("until answered"), std::string::npos);
  // Feedback with showHide="show" is hidden before any attempt.
  EXPECT_EQ(page.find("Right"), std::string::npos);
  // Template content is not shown either.
  EXPECT_EQ(page.find("drawn"), std::string::npos);
  // Modal feedback is left out before any attempt.
  EXPECT_EQ(page.find("Modal"), std::string::npos);
  // The title "T" is shown as one heading, no more.
  EXPECT_EQ(Count(page, "<h3 class=\"qti-item-title\">T</h3>"), 1u);
}

// An adaptive item may open with a story its outcomes' defaults choose; its
// modal feedback still waits for the first attempt.
TEST(Qti2ItemPageTest, AnAdaptiveItemsBodyFeedbackFollowsItsDefaultsFromTheStart) {
  // STORY defaults to "opening", which matches both the body feedback block and the modal
  // feedback.
  const std::string inside =
      R"(<outcomeDeclaration identifier="STORY" cardinality="single" baseType="identifier">)"
      R"(<defaultValue><value>opening</value></defaultValue></outcomeDeclaration>)"
      R"(<itemBody><feedbackBlock outcomeIdentifier="STORY" identifier="opening" showHide="show">)"
      R"(<p>Three doors</p></feedbackBlock></itemBody>)"
      R"(<modalFeedback outcomeIdentifier="STORY" identifier="opening" showHide="show">Modal</modalFeedback>)";
  // The same content as an adaptive item.
  const std::string adaptive = Page(
      R"(<assessmentItem xmlns="http://www.imsglobal.org/xsd/imsqti_v2p1" identifier="i" title="T" adaptive="true">)" +
      inside + "</assessmentItem>");
  // The adaptive item shows the block its default outcome selects.
  EXPECT_NE(adaptive.find("Three doors"), std::string::npos) << adaptive;
  // Its modal feedback is still not shown.
  EXPECT_EQ(adaptive.find("Modal"), std::string::npos) << adaptive;
  // Without adaptive="true", the same block stays hidden.
  const std::string plain = Page(Item21(inside));
  EXPECT_EQ(plain.find("Three doors"), std::string::npos) << plain;
}

// Content the candidate opens on demand folds away, an included file is
// offered as a link (its text is not read in), a QTI 3 element this page
// does not know says so instead of vanishing, and what belongs to other
// deliveries or pages (accessibility catalogues, stimulus references)
// leaves the default content alone.
TEST(Qti2ItemPageTest, FoldedIncludedUnknownAndLeftOutContent) {
  // An empty absent means only the expected text is checked.
  struct Case {
    std::string_view body;
    std::string_view expected;
    std::string_view absent;
  };
  // In order: infoControl folds into details with its title as the summary; xi:include becomes a
  // link resolved against the base; an unknown qti- element names itself in camel case,
  // "unheardOf"; a catalogInfo is dropped; a stimulus reference is dropped.
  const Case cases[] = {
      {R"(<infoControl title="Formula"><p>a+b</p></infoControl>)",
       R"(<details class="qti-info-control"><summary>Formula</summary><p>a+b</p></details>)", ""},
      {R"(<xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="passage.xml"/>)",
       R"(<div class="qti-include"><a href="file:///pkg/items/passage.xml">passage.xml</a></div>)", ""},
      {R"(<qti-unheard-of/>)", "Support for <b>unheardOf</b> still to be added.", ""},
      {R"(<p id="q">Read</p><catalogInfo><catalog id="c"><card support="braille"><html-content>BRAILLE</html-content></card></catalog></catalogInfo>)",
       R"(<p id="q">Read</p>)", "BRAILLE"},
      {R"(<p>Item</p><assessmentStimulusRef identifier="s" href="stimulus.xml" title="Passage"/>)",
       "<p>Item</p>", "stimulus.xml"},
  };
  for (const Case& c : cases) {
    const std::string page = Page(Item21("<itemBody>" + std::string(c.body) + "</itemBody>"));
    EXPECT_NE(page.find(c.expected), std::string::npos) << c.body << "\n" << page;
    if (!c.absent.empty()) {
      EXPECT_EQ(page.find(c.absent), std::string::npos) << c.body;
    }
  }
}

// A file nested beyond any sensible depth still renders, without running
// out of stack.
TEST(Qti2ItemPageTest, DeepNestingIsFlattened) {
  // 100000 nested div elements around the word "deep".
  std::string body;
  for (int i = 0; i < 100000; ++i) body += "<div>";
  body += "deep";
  for (int i = 0; i < 100000; ++i) body += "</div>";
  const std::string page = Page(Item21("<itemBody>" + body + "</itemBody>"));
  // The innermost text still reaches the page.
  EXPECT_NE(page.find("deep"), std::string::npos);
}

}  // namespace
}  // namespace pellmark::qti2
