#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/render_test_support.h"
#include "render/response_info_address.h"

namespace pellmark {
namespace {

constexpr const char* kYesNo =
    "<render_choice>"
    "<response_label ident='A'><material><mattext>Yes</mattext></material>"
    "</response_label>"
    "<response_label ident='B'><material><mattext>No</mattext></material>"
    "</response_label>"
    "</render_choice>";

std::string Lid(std::string_view attributes, std::string_view content) {
  return "<response_lid ident='Q1'" + std::string(attributes) + ">" +
         std::string(content) + "</response_lid>";
}

std::string Page(std::string_view presentation, std::string_view idents) {
  return "<p>" + std::string(presentation) +
         "</p><input type='hidden' name='itm0_respidents' value='" +
         std::string(idents) + "'/>";
}

TEST(ChoiceResponseTest, SingleChoiceWorkedExample) {
  EXPECT_EQ(RenderItem(Item(Lid("", kYesNo))),
            Page("<input type='hidden' name='itm0_Q1_rcode' value='lidscm'>\n"
                 "\n<input type='hidden' name='itm0_Q1_B_shuffle' "
                 "value='0 1 '>\n"
                 "<div>\n<input type='radio' name='itm0_Q1' value='A'> Yes"
                 "</div>\n"
                 "<div>\n<input type='radio' name='itm0_Q1' value='B'> No"
                 "</div>\n"
                 "<input type='hidden' name='itm0_Q1_rinputs' "
                 "value='itm0_Q1'>\n",
                 "itm0_Q1 "));
}

TEST(ChoiceResponseTest, MultipleChoiceInsideAFlowHasNoDivLines) {
  EXPECT_EQ(
      RenderItem(Item("<flow>" + Lid(" rcardinality='Multiple'", kYesNo) +
                      "</flow>")),
      Page("<div style=\"margin-left:5\">"
           "<input type='hidden' name='itm0_Q1_rcode' value='lidmcm'>\n"
           "\n<input type='hidden' name='itm0_Q1_B_shuffle' value='0 1 '>\n"
           "<input type='checkbox' name='itm0_Q1_A' value='A'> Yes"
           "<input type='checkbox' name='itm0_Q1_B' value='B'> No"
           "<input type='hidden' name='itm0_Q1_rinputs' "
           "value='itm0_Q1_A itm0_Q1_B '>\n"
           "</div>\n",
           "itm0_Q1 "));
}

TEST(ChoiceResponseTest, SubmittedAnswersAreCheckedAndReviewDisables) {
  struct Case {
    const char* name;
    const char* cardinality;
    const char* body;
    bool review;
    std::vector<std::string> expectedInputs;
  };
  const Case cases[] = {
      {"radio B chosen", "", "itm0_Q1=B", false,
       {"<input type='radio' name='itm0_Q1' value='A'>",
        "<input type='radio' name='itm0_Q1' value='B' checked>"}},
      {"radio in review", "", "itm0_Q1=B", true,
       {"<input type='radio' name='itm0_Q1' value='A' disabled>",
        "<input type='radio' name='itm0_Q1' value='B' checked disabled>"}},
      {"box needs its own value", " rcardinality='Multiple'",
       "itm0_Q1_A=A&itm0_Q1_B=A", false,
       {"<input type='checkbox' name='itm0_Q1_A' value='A' checked>",
        "<input type='checkbox' name='itm0_Q1_B' value='B'>"}},
      {"cardinality in lower case", " rcardinality='multiple'", "itm0_Q1_B=B", false,
       {"<input type='checkbox' name='itm0_Q1_A' value='A'>",
        "<input type='checkbox' name='itm0_Q1_B' value='B' checked>"}},
      {"boxes in review", " rcardinality='Multiple'", "itm0_Q1_B=B", true,
       {"<input type='checkbox' name='itm0_Q1_A' value='A' disabled>",
        "<input type='checkbox' name='itm0_Q1_B' value='B' checked disabled>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = RenderItem(Item(Lid(c.cardinality, kYesNo)),
                                        RenderOptions().Body(c.body).Review(c.review));
    for (const std::string& input : c.expectedInputs) {
      EXPECT_NE(page.find(input), std::string::npos) << input << "\n" << page;
    }
  }
}

TEST(ChoiceResponseTest, TypeStrings) {
  struct Case {
    const char* name;
    const char* response;
    const char* expected;
  };
  const Case cases[] = {
      {"two labels", "<response_lid><render_choice><response_label/>"
                     "<response_label/></render_choice></response_lid>",
       "lidscm"},
      {"one label", "<response_lid><render_choice><response_label/>"
                    "</render_choice></response_lid>",
       "lidscs"},
      {"no label", "<response_lid><render_choice/></response_lid>", "lidscz"},
      {"ordered", "<response_lid rcardinality='Ordered'><render_choice>"
                  "<response_label/><response_label/></render_choice>"
                  "</response_lid>",
       "lidocm"},
      {"lower-case single", "<response_lid rcardinality='single'>"
                            "<render_choice/></response_lid>",
       "lidscz"},
      {"unknown cardinality", "<response_lid rcardinality='Several'>"
                              "<render_choice/></response_lid>",
       "lid_cz"},
      {"material before render", "<response_lid><material/><render_choice>"
                                 "<response_label/><response_label/>"
                                 "</render_choice></response_lid>",
       "lidscm"},
      {"labels in groups count",
       "<response_lid><render_choice><flow_label><response_label/>"
       "</flow_label><flow_label><flow_label><response_label/></flow_label>"
       "</flow_label></render_choice></response_lid>",
       "lidscm"},
      {"fib", "<response_num><render_fib><response_label/></render_fib>"
              "</response_num>",
       "numsfs"},
      {"hotspot", "<response_xy><render_hotspot><response_label/>"
                  "</render_hotspot></response_xy>",
       "xyshs"},
      {"only the first non-material child is the render",
       "<response_str><material/><material/><render_fib/></response_str>",
       "strslz"},
      {"no child", "<response_lid/>", "lidsz"},
      {"seven-letter render", "<response_lid><render_><response_label/>"
                              "<response_label/></render_></response_lid>",
       "lidsm"},
      {"short render name", "<response_lid><rend/></response_lid>", "lidsz"},
      {"name without kind letters", "<response><render_choice>"
                                    "<response_label/><response_label/>"
                                    "</render_choice></response>",
       "scm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RendererProbe renderer;
    renderer.LoadItem(c.response);
    EXPECT_EQ(renderer.ResponseTypeString(0), c.expected);
  }
}

// Only what the binding does not define gets the notice: no render, an
// unknown render or cardinality, an element that is no response. (Every
// pairing of a response type and a render renders: see PairingTest.)
TEST(ChoiceResponseTest, UnrenderableResponsesGetTheNoticeAndEmptyInputs) {
  const char* responses[] = {
      "<response_lid ident='Q1' rcardinality='Sideways'><render_choice><response_label/>"
      "<response_label/></render_choice></response_lid>",
      "<response_lid ident='Q1'/>",
      "<response_lid ident='Q1'><material/></response_lid>",
      "<response_lid ident='Q1'><render_><response_label/><response_label/>"
      "</render_></response_lid>",
      "<response ident='Q1'><render_choice><response_label/>"
      "<response_label/></render_choice></response>",
  };
  for (const char* response : responses) {
    SCOPED_TRACE(response);
    RendererProbe renderer;
    renderer.LoadItem(Item(response));
    const std::string page = renderer.Render(0);
    const std::string type = renderer.ResponseTypeString(
        renderer.document.FindChild(renderer.presentationBlock, ""));
    EXPECT_EQ(page,
              Page("<input type='hidden' name='itm0_Q1_rcode' value='" + type +
                       "'>\nThis response type (code " + type +
                       ") can not be rendered (yet).<br><a href='" +
                       ResponseInfoAddress() + "/QTI/respview.php?name=" +
                       type +
                       "' target='_new'>Details and discussion</a><br>"
                       "<input type='hidden' name='itm0_Q1_rinputs' "
                       "value=''>\n",
                   "itm0_Q1 "));
  }
}

TEST(ChoiceResponseTest, InfoAddressIsASetting) {
  EXPECT_EQ(ResponseInfoAddress(), kDefaultResponseInfoAddress);
  SetResponseInfoAddress("https://example.org");
  const std::string page =
      RenderItem(Item("<response_lid ident='Q'/>"));
  SetResponseInfoAddress(kDefaultResponseInfoAddress);
  EXPECT_NE(page.find("<a href='https://example.org/QTI/respview.php?name="
                      "lidsz' target='_new'>"),
            std::string::npos)
      << page;
}

// The label idents in the order the page shows them.
std::vector<std::string> ShownOrder(const std::string& page) {
  std::vector<std::string> idents;
  const std::string marker = "value='";
  for (size_t at = page.find("type='radio'"); at != std::string::npos;
       at = page.find("type='radio'", at + 1)) {
    const size_t start = page.find(marker, at) + marker.size();
    idents.push_back(page.substr(start, page.find('\'', start) - start));
  }
  return idents;
}

std::string ShuffleValue(const std::string& page, const std::string& field) {
  const std::string marker = "name='" + field + "' value='";
  const size_t start = page.find(marker);
  if (start == std::string::npos) return "<none>";
  const size_t value = start + marker.size();
  return page.substr(value, page.find('\'', value) - value);
}

std::string Labels(const std::vector<std::string>& idents,
                   const std::string& fixed = "") {
  std::string labels;
  for (const std::string& id : idents) {
    labels += "<response_label ident='" + id + "'" +
              (id == fixed ? " rshuffle='No'" : "") + "/>";
  }
  return labels;
}

TEST(ChoiceResponseTest, ShuffleKeepsFixedLabelsAndIsReadBack) {
  const std::vector<std::string> idents = {"A", "B", "C", "D", "E", "F"};
  const std::string item =
      Item(Lid("", "<render_choice shuffle='Yes'>" + Labels(idents, "B") +
                       "</render_choice>"));
  std::set<std::vector<std::string>> orders;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    const std::string page = RenderItem(item, RenderOptions().Seed(seed));
    const std::vector<std::string> shown = ShownOrder(page);
    ASSERT_EQ(shown.size(), idents.size()) << page;
    EXPECT_EQ(shown[1], "B");
    EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(),
                                    idents.begin()));
    orders.insert(shown);

    // Submitting the page's order shows the same order again, with any seed.
    const std::string field = "itm0_Q1_F_shuffle";
    const std::string body = field + "=" + ShuffleValue(page, field);
    const std::string again = RenderItem(item, RenderOptions().Body(body).Seed(seed + 7));
    EXPECT_EQ(ShownOrder(again), shown);
    EXPECT_EQ(ShuffleValue(again, field), ShuffleValue(page, field));
  }
  EXPECT_GT(orders.size(), 5u);
}

TEST(ChoiceResponseTest, MaterialTravelsWithTheLabelBeforeIt) {
  const std::string item = Item(Lid(
      "", "<render_choice shuffle='Yes'><material><mattext>head</mattext>"
          "</material><response_label ident='A'/><material><mattext>a-note"
          "</mattext></material><response_label ident='B'/>"
          "<response_label ident='C'/><material><mattext>c-note</mattext>"
          "</material></render_choice>"));
  for (uint32_t seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    const std::string page = RenderItem(item, RenderOptions().Seed(seed));
    const size_t list = page.find("_shuffle");
    EXPECT_LT(list, page.find("head"));
    EXPECT_LT(page.find("head"), page.find("type='radio'"));
    EXPECT_NE(page.find("value='A'> </div>\na-note"), std::string::npos)
        << page;
    EXPECT_NE(page.find("value='C'> </div>\nc-note"), std::string::npos)
        << page;
    EXPECT_EQ(ShownOrder(page).size(), 3u);
  }
}

TEST(ChoiceResponseTest, LabelGroupsShuffleAsUnitsWithTheirOwnFields) {
  const std::string item = Item(Lid(
      "", "<render_choice shuffle='Yes'>"
          "<flow_label>" + Labels({"A", "B"}) + "</flow_label>"
          "<flow_label>" + Labels({"C", "D"}, "C") + "</flow_label>"
          "<flow_label>" + Labels({"E", "F"}) + "</flow_label>"
          "</render_choice>"));
  for (uint32_t seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    const std::string page = RenderItem(item, RenderOptions().Seed(seed));
    // The outer list has no direct label, so its field names an empty ident.
    EXPECT_NE(ShuffleValue(page, "itm0_Q1__shuffle"), "<none>");
    EXPECT_EQ(ShuffleValue(page, "itm0_Q1_D_shuffle"), "0 1 ");
    const std::vector<std::string> shown = ShownOrder(page);
    ASSERT_EQ(shown.size(), 6u) << page;
    // The group holding the fixed label keeps the middle slot.
    EXPECT_EQ(shown[2], "C");
    EXPECT_EQ(shown[3], "D");
    // Groups move whole: the first slot holds both labels of one group.
    EXPECT_EQ(std::set<std::string>({shown[0], shown[1]}) ==
                      std::set<std::string>({"A", "B"}) ||
                  std::set<std::string>({shown[0], shown[1]}) ==
                      std::set<std::string>({"E", "F"}),
              true);
    EXPECT_EQ(page.find("<div>"), std::string::npos);
    EXPECT_NE(page.find("<div style=\"margin-left:5\">\n<input type='hidden' "
                        "name='itm0_Q1_B_shuffle'"),
              std::string::npos)
        << page;
  }
}

TEST(ChoiceResponseTest, RestoredOrderNeverIndexesOutsideThePieces) {
  struct Case {
    const char* name;
    const char* value;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"reversed", "2+1+0+", {"C", "B", "A"}},
      {"out of range entries are skipped", "7+-3+1+", {"B"}},
      {"an index named twice shows once", "0+0+0+", {"A"}},
      {"entries without a number keep document order", "2", {"C", "B"}},
      {"garbage keeps document order", "x+y+z", {"A", "B", "C"}},
      {"empty keeps document order", "", {"A", "B", "C"}},
      {"huge numbers are skipped", "99999999999+0x1+-99999999999", {"B"}},
      {"extra entries are ignored", "1+2+0+5+6", {"B", "C", "A"}},
  };
  const std::string item = Item(
      Lid("", "<render_choice>" + Labels({"A", "B", "C"}) + "</render_choice>"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = RenderItem(
        item, RenderOptions().Body(std::string("itm0_Q1_C_shuffle=") + c.value));
    EXPECT_EQ(ShownOrder(page), c.expected) << page;
  }
}

}  // namespace
}  // namespace pellmark
