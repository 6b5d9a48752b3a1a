/*
 * Checks that the item preview turns each QTI interaction into the HTML form fields that post its
 * responses, and that the 2.x camel-case spelling and the 3.0 hyphenated spelling of the same
 * interaction give byte-identical pages. Preview wraps a body fragment in a minimal item whose
 * root, namespace and body element follow the chosen version. It parses that item into an
 * XmlDocument, finds the root with ItemRootOf, and hands both to PreviewItemHtml with a fixed base
 * address and seed. Preview21 and Preview30 only pick the root and namespace pair. A second test
 * checks that custom interactions are shown as escaped markup with a note and get no response
 * field.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qti2/qti2_item_file.h"
#include "qti2/qti2_item_page.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {
namespace {

constexpr std::string_view kBase = "file:///items/";

// The preview of an item whose body is `body`, in the version whose root
// element and namespace are given.
std::string Preview(std::string_view root, std::string_view ns, std::string_view body,
                    uint32_t seed = 7) {
  // The body element's name follows the root: "itemBody" under "assessmentItem", otherwise
  // "qti-item-body". This keeps each wrapped item consistent with its own version.
  XmlDocument xml;
  xml.Parse("<?xml version=\"1.0\"?>\n<" + std::string(root) + " xmlns=\"" + std::string(ns) +
            "\" identifier=\"item1\" title=\"T\"><" +
            (root == "assessmentItem" ? std::string("itemBody") : std::string("qti-item-body")) +
            ">" + std::string(body) + "</" +
            (root == "assessmentItem" ? std::string("itemBody") : std::string("qti-item-body")) +
            "></" + std::string(root) + ">");
  // Both versions default to seed 7, so any shuffled list draws the same order in each and the two
  // pages can be compared whole.
  return PreviewItemHtml(xml, ItemRootOf(xml), kBase, seed);
}

// 2.x spelling: an assessmentItem root in the imsqti_v2p1 namespace.
std::string Preview21(std::string_view body, uint32_t seed = 7) {
  return Preview("assessmentItem", "http://www.imsglobal.org/xsd/imsqti_v2p1", body, seed);
}

// 3.0 spelling: a qti-assessment-item root in the imsqti_asiv3p0 namespace.
std::string Preview30(std::string_view body, uint32_t seed = 7) {
  return Preview("qti-assessment-item", "http://www.imsglobal.org/xsd/imsqti_asiv3p0", body, seed);
}

// Each interaction in its 2.x and its 3.0 spelling: both give the same
// page, which holds the fields that post the interaction's responses.
TEST(Qti2InteractionRenderTest, BothSpellingsGiveTheSameFields) {
  // One interaction written in both spellings, together with the HTML pieces the shared page must
  // contain.
  struct Case {
    // 2.x form, using camel-case elements and attributes such as responseIdentifier.
    std::string_view v2;
    // 3.0 form, using qti- prefixed elements and hyphenated attributes such as
    // response-identifier.
    std::string_view v3;
    // Each fragment is found by substring search, so it may sit anywhere in the page and in any
    // order relative to the others.
    std::vector<std::string_view> fragments;
  };
  const Case cases[] = {
      {R"(<choiceInteraction responseIdentifier="R"><prompt>Pick</prompt><simpleChoice identifier="A">Alpha</simpleChoice><simpleChoice identifier="B">Beta</simpleChoice></choiceInteraction>)",
       R"(<qti-choice-interaction response-identifier="R"><qti-prompt>Pick</qti-prompt><qti-simple-choice identifier="A">Alpha</qti-simple-choice><qti-simple-choice identifier="B">Beta</qti-simple-choice></qti-choice-interaction>)",
       {R"(<div class="qti-prompt">Pick</div>)",
        R"(<input type="radio" name="response:R" value="A"> Alpha)",
        R"(<input type="radio" name="response:R" value="B"> Beta)"}},
      {R"(<choiceInteraction responseIdentifier="R" maxChoices="0"><simpleChoice identifier="A">Alpha</simpleChoice></choiceInteraction>)",
       R"(<qti-choice-interaction response-identifier="R" max-choices="0"><qti-simple-choice identifier="A">Alpha</qti-simple-choice></qti-choice-interaction>)",
       {R"(<input type="checkbox" name="response:R" value="A">)"}},
      {R"(<orderInteraction responseIdentifier="R"><simpleChoice identifier="A">Alpha</simpleChoice><simpleChoice identifier="B">Beta</simpleChoice></orderInteraction>)",
       R"(<qti-order-interaction response-identifier="R"><qti-simple-choice identifier="A">Alpha</qti-simple-choice><qti-simple-choice identifier="B">Beta</qti-simple-choice></qti-order-interaction>)",
       {R"(<li><select name="response:R"><option value=""></option><option value="A">Alpha</option><option value="B">Beta</option></select></li><li><select name="response:R">)"}},
      {R"(<p>It is <inlineChoiceInteraction responseIdentifier="R"><inlineChoice identifier="Y">yes</inlineChoice></inlineChoiceInteraction>.</p>)",
       R"(<p>It is <qti-inline-choice-interaction response-identifier="R"><qti-inline-choice identifier="Y">yes</qti-inline-choice></qti-inline-choice-interaction>.</p>)",
       {R"(<p>It is <span class="qti-inline-choice-interaction"><select name="response:R"><option value=""></option><option value="Y">yes</option></select></span>.</p>)"}},
      {R"(<hottextInteraction responseIdentifier="R"><p>A <hottext identifier="H">word</hottext>.</p></hottextInteraction>)",
       R"(<qti-hottext-interaction response-identifier="R"><p>A <qti-hottext identifier="H">word</qti-hottext>.</p></qti-hottext-interaction>)",
       {R"(<label class="qti-hottext"><input type="radio" name="response:R" value="H">word</label>)"}},
      {R"(<associateInteraction responseIdentifier="R"><simpleAssociableChoice identifier="A" matchMax="1">a</simpleAssociableChoice><simpleAssociableChoice identifier="B" matchMax="1">b</simpleAssociableChoice></associateInteraction>)",
       R"(<qti-associate-interaction response-identifier="R"><qti-simple-associable-choice identifier="A" match-max="1">a</qti-simple-associable-choice><qti-simple-associable-choice identifier="B" match-max="1">b</qti-simple-associable-choice></qti-associate-interaction>)",
       {R"(<input type="checkbox" name="response:R" value="A B">)"}},
      {R"(<matchInteraction responseIdentifier="R"><simpleMatchSet><simpleAssociableChoice identifier="A" matchMax="1">a</simpleAssociableChoice></simpleMatchSet><simpleMatchSet><simpleAssociableChoice identifier="X" matchMax="1">x</simpleAssociableChoice></simpleMatchSet></matchInteraction>)",
       R"(<qti-match-interaction response-identifier="R"><qti-simple-match-set><qti-simple-associable-choice identifier="A" match-max="1">a</qti-simple-associable-choice></qti-simple-match-set><qti-simple-match-set><qti-simple-associable-choice identifier="X" match-max="1">x</qti-simple-associable-choice></qti-simple-match-set></qti-match-interaction>)",
       {R"(<th>x</th>)", R"(<tr><th>a</th><td><input type="checkbox" name="response:R" value="A X">)"}},
      {R"(<gapMatchInteraction responseIdentifier="R"><gapText identifier="W" matchMax="1">winter</gapText><p>Cold in <gap identifier="G1"/>.</p></gapMatchInteraction>)",
       R"(<qti-gap-match-interaction response-identifier="R"><qti-gap-text identifier="W" match-max="1">winter</qti-gap-text><p>Cold in <qti-gap identifier="G1"/>.</p></qti-gap-match-interaction>)",
       {R"(<li class="qti-gap-choice">winter</li>)",
        R"(<p>Cold in <span class="qti-gap"><select name="response:R"><option value=""></option><option value="W G1">winter</option></select></span>.</p>)"}},
      {R"(<p><textEntryInteraction responseIdentifier="R" expectedLength="4"/></p>)",
       R"(<p><qti-text-entry-interaction response-identifier="R" expected-length="4"/></p>)",
       {R"(<input type="text" name="response:R" size="4">)"}},
      {R"(<extendedTextInteraction responseIdentifier="R" expectedLines="3"/>)",
       R"(<qti-extended-text-interaction response-identifier="R" expected-lines="3"/>)",
       {R"(<textarea name="response:R" rows="3" cols="60"></textarea>)"}},
      {R"(<hotspotInteraction responseIdentifier="R"><object type="image/png" data="images/map.png" width="20" height="10">Map</object><hotspotChoice identifier="H1" shape="circle" coords="5,5,2" hotspotLabel="North"/></hotspotInteraction>)",
       R"(<qti-hotspot-interaction response-identifier="R"><object type="image/png" data="images/map.png" width="20" height="10">Map</object><qti-hotspot-choice identifier="H1" shape="circle" coords="5,5,2" hotspot-label="North"/></qti-hotspot-interaction>)",
       {R"(<img class="qti-object" src="file:///items/images/map.png" width="20" height="10" alt="Map">)",
        R"(<input type="radio" name="response:R" value="H1"> North)"}},
      {R"(<graphicOrderInteraction responseIdentifier="R"><object type="image/png" data="p.png"/><hotspotChoice identifier="H1" shape="rect" coords="0,0,1,1"/></graphicOrderInteraction>)",
       R"(<qti-graphic-order-interaction response-identifier="R"><object type="image/png" data="p.png"/><qti-hotspot-choice identifier="H1" shape="rect" coords="0,0,1,1"/></qti-graphic-order-interaction>)",
       {R"(<select name="response:R"><option value=""></option><option value="H1">H1</option></select>)"}},
      {R"(<graphicAssociateInteraction responseIdentifier="R"><object type="image/png" data="p.png"/><associableHotspot identifier="H1" shape="rect" coords="0,0,1,1" matchMax="1"/><associableHotspot identifier="H2" shape="rect" coords="1,1,2,2" matchMax="1"/></graphicAssociateInteraction>)",
       R"(<qti-graphic-associate-interaction response-identifier="R"><object type="image/png" data="p.png"/><qti-associable-hotspot identifier="H1" shape="rect" coords="0,0,1,1" match-max="1"/><qti-associable-hotspot identifier="H2" shape="rect" coords="1,1,2,2" match-max="1"/></qti-graphic-associate-interaction>)",
       {R"(value="H1 H2")"}},
      {R"(<graphicGapMatchInteraction responseIdentifier="R"><object type="image/png" data="p.png"/><gapImg identifier="G1" matchMax="1"><object type="image/png" data="g.png"/></gapImg><associableHotspot identifier="H1" shape="rect" coords="0,0,1,1" matchMax="1"/></graphicGapMatchInteraction>)",
       R"(<qti-graphic-gap-match-interaction response-identifier="R"><object type="image/png" data="p.png"/><qti-gap-img identifier="G1" match-max="1"><object type="image/png" data="g.png"/></qti-gap-img><qti-associable-hotspot identifier="H1" shape="rect" coords="0,0,1,1" match-max="1"/></qti-graphic-gap-match-interaction>)",
       {R"(src="file:///items/g.png")", R"(<option value="G1 H1">G1</option>)"}},
      {R"(<selectPointInteraction responseIdentifier="R" maxChoices="1"><object type="image/png" data="p.png"/></selectPointInteraction>)",
       R"(<qti-select-point-interaction response-identifier="R" max-choices="1"><object type="image/png" data="p.png"/></qti-select-point-interaction>)",
       {R"(x <input type="number" name="point-x:R"></td><td>y <input type="number" name="point-y:R">)"}},
      {R"(<positionObjectStage><object type="image/png" data="stage.png"/><positionObjectInteraction responseIdentifier="R" maxChoices="1"><object type="image/png" data="pin.png"/></positionObjectInteraction></positionObjectStage>)",
       R"(<qti-position-object-stage><object type="image/png" data="stage.png"/><qti-position-object-interaction response-identifier="R" max-choices="1"><object type="image/png" data="pin.png"/></qti-position-object-interaction></qti-position-object-stage>)",
       {R"(src="file:///items/stage.png")", R"(src="file:///items/pin.png")", R"(name="point-x:R")"}},
      {R"(<sliderInteraction responseIdentifier="R" lowerBound="0" upperBound="10" step="2"/>)",
       R"(<qti-slider-interaction response-identifier="R" lower-bound="0" upper-bound="10" step="2"/>)",
       {R"(<input type="range" name="response:R" min="0" max="10" step="2" value="0")"}},
      {R"(<mediaInteraction responseIdentifier="R" autostart="false"><object type="audio/mpeg" data="tree.mp3"/></mediaInteraction>)",
       R"(<qti-media-interaction response-identifier="R" autostart="false"><object type="audio/mpeg" data="tree.mp3"/></qti-media-interaction>)",
       {R"(<input type="hidden" name="response:R" value="0">)",
        R"(<audio class="qti-object" controls src="file:///items/tree.mp3"></audio>)"}},
      {R"(<uploadInteraction responseIdentifier="R" type="application/pdf"/>)",
       R"(<qti-upload-interaction response-identifier="R" type="application/pdf"/>)",
       {R"(<input type="file" name="response:R" accept="application/pdf">)"}},
      {R"(<drawingInteraction responseIdentifier="R"><object type="image/png" data="house.png"/></drawingInteraction>)",
       R"(<qti-drawing-interaction response-identifier="R"><object type="image/png" data="house.png"/></qti-drawing-interaction>)",
       {R"(src="file:///items/house.png")", R"(<input type="file" name="response:R" accept="image/*">)"}},
      {R"(<p><endAttemptInteraction responseIdentifier="R" title="Hint"/></p>)",
       R"(<p><qti-end-attempt-interaction response-identifier="R" title="Hint"/></p>)",
       {R"(<button type="submit" name="response:R" value="true">Hint</button>)"}},
  };
  // Every case is rendered in both spellings and checked the same way.
  for (const Case& c : cases) {
    // The page from the 2.x spelling is the reference that the 3.0 page and the fragments are
    // checked against.
    const std::string page = Preview21(c.v2);
    // Whole-page equality, so any difference in how either spelling is handled fails here. The 2.x
    // text is streamed to name the failing case.
    EXPECT_EQ(page, Preview30(c.v3)) << c.v2;
    // On a miss, the fragment and the full page are streamed so the difference can be seen.
    for (std::string_view fragment : c.fragments) EXPECT_NE(page.find(fragment), std::string::npos) << fragment << "\n" << page;
    // "Support for" opens the note the page shows for an element it does not know. Its absence
    // shows that every interaction here was recognised.
    EXPECT_EQ(page.find("Support for"), std::string::npos) << page;
  }
}

// Custom interactions are shown to the reader but get no field to answer them.
TEST(Qti2InteractionRenderTest, CustomInteractionsShowTheirMarkupAndAreNotAnswered) {
  // One page per spelling: a 2.x customInteraction, and a 3.0 portable custom interaction whose
  // markup sits in qti-interaction-markup.
  for (const std::string& page :
       {Preview21(R"(<customInteraction responseIdentifier="R"><div class="x">a &lt; b</div></customInteraction>)"),
        Preview30(R"(<qti-portable-custom-interaction response-identifier="R" module="m"><qti-interaction-markup><div>a</div></qti-interaction-markup></qti-portable-custom-interaction>)")}) {
    // "<pre>&lt;" means the markup is shown as preformatted text whose first "<" is escaped.
    EXPECT_NE(page.find("<pre>&lt;"), std::string::npos) << page;
    // The note that tells the reader this interaction cannot be answered on the page.
    EXPECT_NE(page.find("and is not answered here"), std::string::npos) << page;
    // No field posts a response for R.
    EXPECT_EQ(page.find("name=\"response:R\""), std::string::npos) << page;
    // The item's own div must not reach the page as live markup.
    EXPECT_EQ(page.find("<div class=\"x\">"), std::string::npos) << page;
  }
}

}  // namespace
}  // namespace pellmark::qti2
