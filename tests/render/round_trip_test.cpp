#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "render/render_test_support.h"
#include "pages/preview_and_evaluate.h"
#include "support/form_post.h"

namespace pellmark {
namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(PELLMARK_FIXTURES) + "/render/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The quoted texts that follow each `before` and end at the next apostrophe,
// pairwise when `second` is given: ("name", "value") of each match.
std::vector<std::pair<std::string, std::string>> Scan(
    const std::string& text, const std::string& before,
    const std::string& second) {
  std::vector<std::pair<std::string, std::string>> found;
  for (size_t at = text.find(before); at != std::string::npos;
       at = text.find(before, at + 1)) {
    const size_t first = at + before.size();
    const size_t firstEnd = text.find('\'', first);
    std::pair<std::string, std::string> match{
        text.substr(first, firstEnd - first), ""};
    if (!second.empty() && text.compare(firstEnd, second.size(), second) == 0) {
      const size_t value = firstEnd + second.size();
      match.second = text.substr(value, text.find('\'', value) - value);
    }
    found.push_back(match);
  }
  return found;
}

// Posts a rendered page the way a browser would: every hidden field, plus
// the answers given, all form-encoded.
std::string Post(const std::string& page,
                 const std::map<std::string, std::string>& answers) {
  std::string body;
  auto add = [&](const std::string& name, const std::string& value) {
    if (!body.empty()) body += '&';
    body += name + "=";
    for (char c : value) {
      if (c == ' ') body += '+';
      else if (c == '&' || c == '+' || c == '%' || c == '=') {
        static const char kHex[] = "0123456789ABCDEF";
        body += '%';
        body += kHex[(c >> 4) & 0xF];
        body += kHex[c & 0xF];
      } else body += c;
    }
  };
  for (const auto& [name, value] :
       Scan(page, "<input type='hidden' name='", "' value='")) {
    add(name, value);
  }
  for (const auto& [name, value] : answers) add(name, value);
  return body;
}

TEST(RoundTripTest, APostedPageDecodesAndShowsItsAnswersAgain) {
  const std::string item = ReadFixture("capitals_item.xml");
  ASSERT_FALSE(item.empty());
  const std::string page = RenderItem(item, RenderOptions().Seed(3));

  // Idents with a dot and a blank become escaped field names.
  const std::string choice = "itm0_CAP_2e1";
  const std::string entry = "itm0_river_20name";
  const std::string body = Post(page, {{choice + "_Paris", "Paris"},
                                       {choice + "_Rome", "Rome"},
                                       {entry, "la Seine & co"}});

  RendererProbe renderer(99);
  renderer.Decode(body, 0);
  const std::vector<SubmittedResponse> expected = {
      {choice, ResponseCodeLidMultipleChoice, {}},
      {entry, ResponseCodeStrSingleFib, {"la Seine & co"}}};
  ASSERT_EQ(renderer.responses.size(), 2u);
  EXPECT_EQ(renderer.responses[1], expected[1]);
  EXPECT_EQ(renderer.responses[0].ident, choice);
  EXPECT_EQ(renderer.responses[0].typeCode, ResponseCodeLidMultipleChoice);

  // The boxes are listed in the order shown; the ticked ones carry values.
  std::multiset<std::string> values(renderer.responses[0].values.begin(),
                                    renderer.responses[0].values.end());
  EXPECT_EQ(values, std::multiset<std::string>({"", "", "Paris", "Rome"}));

  renderer.LoadItem(item);
  renderer.SetReviewMode(true);
  const std::string review = renderer.Render(0);
  // Same order as the candidate saw, whatever the new seed.
  auto labelOrder = [](const std::string& text) {
    std::string order;
    for (const auto& [name, value] :
         Scan(text, "type='checkbox' name='", "' value='")) {
      order += value + " ";
    }
    return order;
  };
  EXPECT_EQ(labelOrder(review), labelOrder(page));
  EXPECT_NE(review.find("value='Paris' checked disabled>"), std::string::npos);
  EXPECT_NE(review.find("value='Rome' checked disabled>"), std::string::npos);
  EXPECT_NE(review.find("value='Lyon' disabled>"), std::string::npos);
  EXPECT_NE(review.find("value='la Seine &amp; co' size='20' maxlength='20' "
                        "disabled/>"),
            std::string::npos)
      << review;
}

// An apostrophe in the idents must survive the field names and values of
// the page and the browser's form encoding, or the answer never scores.
TEST(RoundTripTest, IdentsWithApostrophesScoreWhenPostedBack) {
  const std::string item =
      "<item ident=\"it's\"><presentation><response_lid ident=\"who's\" "
      "rcardinality=\"Single\"><render_choice shuffle=\"Yes\">"
      "<response_label ident=\"O'Brien\"><material><mattext>O'Brien</mattext></material>"
      "</response_label><response_label ident=\"Smith\"><material><mattext>Smith</mattext>"
      "</material></response_label></render_choice></response_lid></presentation>"
      "<resprocessing><outcomes><decvar/></outcomes><respcondition><conditionvar>"
      "<varequal respident=\"who's\">O'Brien</varequal></conditionvar>"
      "<setvar action=\"Set\">1</setvar></respcondition></resprocessing></item>";
  const auto seed = [] { return 5u; };
  const std::string preview = PreviewItem(item, "", 0, nullptr, true, seed);
  std::string radioName;
  for (const FormField& field : ReadFormFields(preview)) {
    if (field.type == "radio") radioName = field.name;
  }
  ASSERT_FALSE(radioName.empty()) << preview;

  struct Case {
    const char* picked;
    const char* score;
  };
  const Case cases[] = {{"O'Brien", "SCORE = 1<br>"}, {"Smith", "SCORE = 0<br>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    const std::string body = PostedFormBody(preview, {{radioName, c.picked}});
    const std::string result = EvaluateItem(body, item, "", 0, nullptr, true, seed);
    EXPECT_NE(result.find(c.score), std::string::npos) << body << "\n" << result;
  }
}

}  // namespace
}  // namespace pellmark
