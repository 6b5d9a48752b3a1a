#include "render/response_timer.h"

#include <gtest/gtest.h>

#include <string>

#include "render/render_test_support.h"

namespace pellmark {
namespace {

constexpr const char* kChoice =
    "<response_lid ident='Q'><render_choice><response_label ident='A'/>"
    "</render_choice></response_lid>";

std::string ItemWithProcessing(const std::string& conditions) {
  return "<item ident='i1'><presentation>" + std::string(kChoice) +
         "</presentation><resprocessing><outcomes><decvar/></outcomes><respcondition>"
         "<conditionvar>" + conditions + "</conditionvar></respcondition></resprocessing></item>";
}

// Only an item whose processing asks how long the answer took carries the
// timer, right after its other hidden fields; every other page is as before.
TEST(ResponseTimerTest, OnlyItemsAskingForTheTimeCarryIt) {
  const std::string timer = ResponseTimerHtml("itm0_");
  const std::string plain = RenderItem(Item(kChoice));
  struct Case {
    const char* name;
    std::string item;
    bool review;
    bool timed;
  };
  const Case cases[] = {
      {"durlt", ItemWithProcessing("<durlt respident='Q'>30</durlt>"), false, true},
      {"durequal", ItemWithProcessing("<durequal respident='Q'>30</durequal>"), false, true},
      {"durgte nested in not and or",
       ItemWithProcessing("<not><or><varequal respident='Q'>A</varequal>"
                          "<durgte respident='Q'>5</durgte></or></not>"),
       false, true},
      {"durlte", ItemWithProcessing("<durlte respident='Q'>30</durlte>"), false, true},
      {"durgt", ItemWithProcessing("<durgt respident='Q'>30</durgt>"), false, true},
      {"no duration condition", ItemWithProcessing("<varequal respident='Q'>A</varequal>"),
       false, false},
      {"duration named outside the processing",
       "<item><presentation>" + std::string(kChoice) +
           "<durlt/></presentation><resprocessing/></item>",
       false, false},
      {"the result page sends nothing", ItemWithProcessing("<durlt respident='Q'>30</durlt>"),
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = RenderItem(c.item, RenderOptions().Review(c.review));
    EXPECT_EQ(page.find(timer) != std::string::npos, c.timed);
    if (c.timed) {
      EXPECT_TRUE(page.ends_with(timer));
      EXPECT_EQ(page.substr(0, page.size() - timer.size()), plain);
    }
  }
  EXPECT_EQ(plain.find("_seconds"), std::string::npos);
}

TEST(ResponseTimerTest, FieldAndScript) {
  EXPECT_EQ(ResponseSecondsField("itm3_"), "itm3__seconds");
  const std::string html = ResponseTimerHtml("itm3_");
  // The field comes first, the script right behind it finds it as its
  // previous sibling and fills it with whole seconds when the form goes.
  EXPECT_TRUE(html.starts_with("<input type='hidden' name='itm3__seconds' value=''><script>"));
  EXPECT_NE(html.find("previousSibling"), std::string::npos);
  EXPECT_NE(html.find("'submit'"), std::string::npos);
  EXPECT_NE(html.find("Math.floor"), std::string::npos);
  EXPECT_TRUE(html.ends_with("</script>"));
}

}  // namespace
}  // namespace pellmark
