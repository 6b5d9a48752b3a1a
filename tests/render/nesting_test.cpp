/*
 * Checks that the item renderer stops rendering nested flow, flow_mat and flow_label blocks at a
 * fixed depth instead of following hostile nesting all the way down. Nest wraps an inner text in
 * kDeep copies of an open and a close tag. Count tallies how often a substring occurs in the
 * rendered page. Together they let each test compare the number of styled divs with
 * ItemRenderer::kMaxRenderNesting and check that opening and closing divs balance. The last test
 * renders exactly that limit of flows and expects the innermost text to survive.
 */
#include <gtest/gtest.h>

#include "render/render_test_support.h"

namespace pellmark {
namespace {

// Far deeper than the render limit, so the expected counts can only come from the cut-off path.
constexpr int kDeep = 100000;

std::string Nest(std::string_view open, std::string_view inner,
                 std::string_view close) {
  std::string text;
  // Reserving the whole length first avoids repeated regrowth while appending a hundred thousand
  // copies of each tag.
  text.reserve(kDeep * (open.size() + close.size()) + inner.size());
  for (int i = 0; i < kDeep; ++i) text += open;
  text += inner;
  for (int i = 0; i < kDeep; ++i) text += close;
  return text;
}

size_t Count(const std::string& text, std::string_view what) {
  size_t count = 0;
  // Each search restarts one past the last match, so overlapping matches are counted too.
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// Hostile nesting renders the outer levels, balanced, and drops the rest
// instead of exhausting the stack.
TEST(NestingTest, DeepBlocksAreCutAtASaneDepth) {
  const std::string deepestText =
      "<material><mattext>deepest</mattext></material>";
  struct Case {
    const char* name;
    std::string item;
    // Styled divs expected in the page, one per rendered nesting level.
    size_t expectedOpenDivs;
  };
  // The fill-in-blank case expects no styled divs at all, because nested flow_label levels inside
  // render_fib are rendered without them.
  const Case cases[] = {
      {"flow in flow",
       Item(Nest("<flow>", deepestText, "</flow>")),
       ItemRenderer::kMaxRenderNesting},
      {"flow_mat in a label",
       Item("<response_lid ident='Q'><render_choice><response_label ident='A'>" +
            Nest("<flow_mat>", deepestText, "</flow_mat>") +
            "</response_label><response_label ident='B'/></render_choice>"
            "</response_lid>"),
       ItemRenderer::kMaxRenderNesting},
      {"flow_label in a choice list",
       Item("<response_lid ident='Q'><render_choice>" +
            Nest("<flow_label>", "<response_label ident='A'/>"
                                 "<response_label ident='B'/>",
                 "</flow_label>") +
            "</render_choice></response_lid>"),
       ItemRenderer::kMaxRenderNesting},
      {"flow_label in an entry",
       Item("<response_str ident='Q'><render_fib>" +
            Nest("<flow_label>", "<response_label/>", "</flow_label>") +
            "</render_fib></response_str>"),
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = RenderItem(c.item);
    // The innermost text lies past the limit, so it must not be rendered.
    EXPECT_EQ(page.find("deepest"), std::string::npos);
    EXPECT_EQ(Count(page, "<div style="), c.expectedOpenDivs);
    EXPECT_EQ(Count(page, "<div"), Count(page, "</div>"));
    // Cutting the nesting must not lose the response itself, whose respidents text stays on the
    // page.
    EXPECT_NE(page.find("respidents"), std::string::npos);
  }
}

TEST(NestingTest, DeepFeedbackIsCutToo) {
  RendererProbe renderer;
  renderer.LoadItem("<item><itemfeedback ident='f'>" +
                    Nest("<flow_mat>", "<material><mattext>x</mattext>"
                                       "</material>",
                         "</flow_mat>") +
                    "</itemfeedback></item>");
  renderer.Render(0);
  const std::string feedback = renderer.ItemFeedback("f");
  // Feedback material is cut at the same depth as presentation material, with every div it opens
  // closed.
  EXPECT_EQ(Count(feedback, "<div style="), ItemRenderer::kMaxRenderNesting);
  EXPECT_EQ(Count(feedback, "</div>"), ItemRenderer::kMaxRenderNesting);
}

TEST(NestingTest, NestingWithinTheLimitIsRenderedWhole) {
  std::string item = "<item><presentation>";
  for (int i = 0; i < ItemRenderer::kMaxRenderNesting; ++i) item += "<flow>";
  item += "<material><mattext>deepest</mattext></material>";
  for (int i = 0; i < ItemRenderer::kMaxRenderNesting; ++i) item += "</flow>";
  item += "</presentation></item>";
  const std::string page = RenderItem(item);
  // Exactly kMaxRenderNesting levels still render the innermost text, inside the div whose
  // margin-left is 320 at that depth.
  EXPECT_NE(page.find("<div style=\"margin-left:320\">deepest</div>"),
            std::string::npos);
}

}  // namespace
}  // namespace pellmark
