/*
 * Checks how RenderItem lays out an item. Each child of the presentation gets its own paragraph,
 * and only material and responses show inside one. Rubrics go before the presentation as bordered
 * tables, filtered by their view. Item feedback is looked up by exact ident. The RendererProbe
 * tests cover the block indexes found on load and how the item number names the fields.
 */
#include <gtest/gtest.h>

#include "render/render_test_support.h"

namespace pellmark {
namespace {

// The smallest entry response: a text field with no size, named after ident S.
constexpr const char* kStr =
    "<response_str ident='S'><render_fib><response_label/></render_fib>"
    "</response_str>";

// The three inputs that a kStr response produces under the given field name: its type code, its
// text field and its inputs list.
std::string StrFields(std::string_view name) {
  const std::string n(name);
  return "<input type='hidden' name='" + n + "_rcode' value='strsfs'>\n" +
         "<input type='text' name='" + n + "' value=''/>" +
         "<input type='hidden' name='" + n + "_rinputs' value='" + n + "'>\n";
}

TEST(ItemRendererTest, PresentationChildrenEachGetAParagraph) {
  struct Case {
    const char* name;
    std::string presentation;
    std::string expected;
  };
  // A flow becomes a div indented by 5. A comment, a top-level flow_mat, a hint or a solution
  // still gets a paragraph but shows nothing in it. A hintmaterial inside material is skipped as
  // well. respidents lists fields in document order, including one nested in a flow.
  const Case cases[] = {
      {"material then response",
       std::string("<material><mattext>Q</mattext></material>") + kStr,
       "<p>Q</p><p>" + StrFields("itm0_S") +
           "</p><input type='hidden' name='itm0_respidents' "
           "value='itm0_S '/>"},
      {"flow", "<flow><material><mattext>x</mattext></material></flow>",
       "<p><div style=\"margin-left:5\">x</div>\n</p>" +
           std::string(kNoResponses)},
      {"elements with nothing to show",
       "<qticomment>c</qticomment><flow_mat><material><mattext>m</mattext>"
       "</material></flow_mat>",
       "<p></p><p></p>" + std::string(kNoResponses)},
      {"two responses in document order",
       std::string(kStr) + "<flow>" +
           "<response_str ident='T'><render_fib><response_label/>"
           "</render_fib></response_str></flow>",
       "<p>" + StrFields("itm0_S") + "</p><p><div style=\"margin-left:5\">" +
           StrFields("itm0_T") +
           "</div>\n</p><input type='hidden' name='itm0_respidents' "
           "value='itm0_S itm0_T '/>"},
      {"hints and solutions never show",
       "<material><mattext>a</mattext><hintmaterial><mattext>h</mattext>"
       "</hintmaterial></material><hint><hintmaterial><material><mattext>h"
       "</mattext></material></hintmaterial></hint><solution>"
       "<solutionmaterial><material><mattext>s</mattext></material>"
       "</solutionmaterial></solution>",
       "<p>a</p><p></p><p></p>" + std::string(kNoResponses)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RenderItem(Item(c.presentation)), c.expected);
  }
}

TEST(ItemRendererTest, NoPresentationRendersOnlyRubricsAndTheIdentsField) {
  EXPECT_EQ(RenderItem("<item><rubric><material><mattext>r</mattext>"
                       "</material></rubric></item>"),
            "<table border='1'><tr><td>r</td></tr></table>" +
                std::string(kNoResponses));
  // An empty document still gets the empty list of response idents.
  EXPECT_EQ(RenderItem(""), kNoResponses);
}

TEST(ItemRendererTest, RubricsByViewBeforeThePresentation) {
  struct Case {
    const char* view;
    bool shown;
  };
  // A missing view or Candidate or All shows the rubric, in any case; Tutor hides it. A flow_mat
  // inside a rubric is not shown.
  const Case cases[] = {{"", true},         {" view='Candidate'", true},
                        {" view='All'", true}, {" view='Tutor'", false},
                        {" view='all'", true},  {" view='TUTOR'", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string page = RenderItem(
        std::string("<item><rubric") + c.view +
        "><material><mattext>r</mattext></material><flow_mat><material>"
        "<mattext>no</mattext></material></flow_mat></rubric>"
        "<presentation><material><mattext>p</mattext></material>"
        "</presentation></item>");
    EXPECT_EQ(page, std::string(c.shown ? "<table border='1'><tr><td>r</td>"
                                          "</tr></table>"
                                        : "") +
                        "<p>p</p>" + std::string(kNoResponses));
  }
}

TEST(ItemRendererTest, OnlyTheFirstRubricAndItsSiblingsCount) {
  const std::string page = RenderItem(
      "<item><rubric view='Candidate'><material><mattext>one</mattext>"
      "</material></rubric><rubric view='Tutor'><material><mattext>two"
      "</mattext></material></rubric><rubric><material><mattext>three"
      "</mattext></material></rubric><x><rubric><material><mattext>four"
      "</mattext></material></rubric></x></item>");
  // Only rubrics that are siblings of the first rubric are read. The Tutor one is skipped by its
  // view, and the one nested in x is not reached at all.
  EXPECT_EQ(page,
            "<table border='1'><tr><td>one</td></tr></table>"
            "<table border='1'><tr><td>three</td></tr></table>" +
                std::string(kNoResponses));
}

TEST(ItemRendererTest, FeedbackByExactIdent) {
  RendererProbe renderer;
  renderer.LoadItem(
      "<item><presentation/><itemfeedback ident='fb1'><material><mattext>one"
      "</mattext></material></itemfeedback><itemfeedback ident='fb2'>"
      "<flow_mat><material><mattext>two</mattext></material></flow_mat>"
      "<material><mattext>!</mattext></material><hint/></itemfeedback>"
      "</item>");
  renderer.Render(0);
  struct Case {
    const char* ident;
    const char* expected;
  };
  // Ident matching is case-sensitive, and an unknown or empty ident gives empty text. In fb2 the
  // flow_mat shows as an indented div followed by the material, and the empty hint adds nothing.
  const Case cases[] = {
      {"fb1", "one"},
      {"fb2", "<div style=\"margin-left:5\">two</div>\n!"},
      {"FB2", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    EXPECT_EQ(renderer.ItemFeedback(c.ident), c.expected);
  }
}

// The lookup that serves many displayfeedback actions keeps the rules of
// a search from the start: the first of equal idents, only the first
// itemfeedback's siblings, and the item loaded last.
TEST(ItemRendererTest, FeedbackLookupKeepsItsRulesOverManyCallsAndReloads) {
  RendererProbe renderer;
  renderer.LoadItem(
      "<item><itemfeedback ident='a'><material><mattext>first a</mattext>"
      "</material></itemfeedback><itemfeedback ident='a'><material><mattext>"
      "second a</mattext></material></itemfeedback><solution><itemfeedback "
      "ident='n'><material><mattext>nested</mattext></material></itemfeedback>"
      "</solution></item>");
  // Repeating the lookups checks that a first call does not change what later calls return.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(renderer.ItemFeedback("a"), "first a");
    EXPECT_EQ(renderer.ItemFeedback("n"), "");
  }
  renderer.LoadItem(
      "<item><itemfeedback ident='a'><material><mattext>other item"
      "</mattext></material></itemfeedback></item>");
  EXPECT_EQ(renderer.ItemFeedback("a"), "other item");
}

TEST(ItemRendererTest, LoadFindsTheFirstPresentationAndProcessing) {
  RendererProbe renderer;
  renderer.LoadItem(
      "<item><a><resprocessing/></a><presentation/><resprocessing/>"
      "<presentation/></item>");
  // Both indexes are document-wide block positions. The first resprocessing is the one nested in
  // a, at block 2, before the presentation at block 4. So the search covers the whole document in
  // order, not just the item's direct children.
  EXPECT_EQ(renderer.presentationBlock, 4);
  EXPECT_EQ(renderer.resprocessingBlock, 2);
  renderer.output = "stale";
  // Loading again clears both indexes to -1 and empties the output left by earlier use.
  renderer.LoadItem("<item/>");
  EXPECT_EQ(renderer.presentationBlock, -1);
  EXPECT_EQ(renderer.resprocessingBlock, -1);
  EXPECT_EQ(renderer.output, "");
}

TEST(ItemRendererTest, ItemNumberNamesEveryField) {
  RendererProbe renderer;
  renderer.LoadItem(std::string("<item><presentation>") + kStr +
                    "</presentation></item>");
  // Render's argument sets the itmN prefix for the field, its hidden inputs and respidents.
  EXPECT_EQ(renderer.Render(7),
            "<p>" + StrFields("itm7_S") +
                "</p><input type='hidden' name='itm7_respidents' "
                "value='itm7_S '/>");
}

}  // namespace
}  // namespace pellmark
