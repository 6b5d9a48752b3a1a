#include "pages/answer_key_page.h"

#include <gtest/gtest.h>

#include <string>

#include "xml/xml_document.h"

namespace pellmark {
namespace {

const char kCapital[] =
    "<item ident='capital' title='Capital'><presentation><material><mattext>Capital of "
    "Norway?</mattext></material><response_lid ident='R'><render_choice>"
    "<response_label ident='A'><material><mattext>Bergen</mattext></material></response_label>"
    "<response_label ident='B'><material><mattext>Oslo &amp; more</mattext></material>"
    "</response_label></render_choice></response_lid></presentation><resprocessing>"
    "<outcomes><decvar maxvalue='2'/></outcomes><respcondition><conditionvar>"
    "<varequal respident='R'>B</varequal></conditionvar><setvar action='Set'>2</setvar>"
    "<displayfeedback linkrefid='right'/></respcondition></resprocessing>"
    "<itemfeedback ident='right'><material><mattext>Well done</mattext></material>"
    "</itemfeedback><itemfeedback ident='wrong'><material><mattext>Try again</mattext>"
    "</material></itemfeedback></item>";

const char kEssay[] =
    "<item ident='essay'><presentation><material><mattext>Write about a journey you made, "
    "the people you met on the way, and what you would do differently when you travel "
    "again</mattext></material><response_str ident='T'><render_fib rows='5'/></response_str>"
    "</presentation><resprocessing><outcomes><decvar/></outcomes></resprocessing></item>";

const char kNumbers[] =
    "<item ident='n'><presentation><response_num ident='A'><render_fib/></response_num>"
    "<response_num ident='B'><render_fib/></response_num></presentation><resprocessing>"
    "<outcomes><decvar/></outcomes>"
    "<respcondition continue='Yes'><conditionvar><vargte respident='A'>3</vargte>"
    "<varlt respident='A'>4</varlt></conditionvar><setvar action='Add'>1</setvar>"
    "</respcondition><respcondition continue='Yes'><conditionvar><varequal respident='B'>"
    "12</varequal></conditionvar><setvar action='Add'>1</setvar></respcondition>"
    "</resprocessing></item>";

TEST(AnswerKeyPage, ShowsTheRightAnswerItsPointsAndItsFeedback) {
  EXPECT_EQ(AnswerKeyHtml(kCapital, "file:///q/"),
            "<div class='answer-key'>\n"
            "<p>choose <b>B</b> (Oslo &amp; more) - 2 points</p>\n"
            "<p>The key scores SCORE = 2.</p>\n"
            "<p>Feedback for the right answer:</p>\nWell done\n"
            "</div>\n");
}

TEST(AnswerKeyPage, NamesEachResponseWithItsRangeAndPoints) {
  const std::string html = AnswerKeyHtml(kNumbers, "");
  EXPECT_NE(html.find("<p>A: type <b>3</b> (any number at least 3 and less than 4) - 1 point</p>"),
            std::string::npos) << html;
  EXPECT_NE(html.find("<p>B: type <b>12</b> - 1 point</p>"), std::string::npos) << html;
}

TEST(AnswerKeyPage, SaysWhyAKeyCanNotBeDerived) {
  EXPECT_EQ(AnswerKeyHtml(kEssay, ""),
            "<div class='answer-key'>\n<p>The answer key can not be derived for this item: no "
            "answer scores more than an empty one (an essay, or a question marked by hand).</p>\n"
            "</div>\n");
}

TEST(AnswerKeyPage, ListNumbersEveryItemWithItsQuestionAnswerAndPoints) {
  XmlDocument qti;
  qti.Parse(std::string("<questestinterop>") + kCapital + kEssay + "</questestinterop>");
  const std::string html = AnswerKeyListHtml(qti);
  EXPECT_NE(html.find("<tr><td><a href='#capital'>1</a></td><td>Capital of Norway?</td>"
                      "<td><p>choose <b>B</b> (Oslo &amp; more)</p>\n</td><td>2</td></tr>"),
            std::string::npos)
      << html;
  // The question in short: cut after a whole word near its hundredth character.
  EXPECT_NE(html.find("<tr><td><a href='#essay'>2</a></td><td>Write about a journey you made, "
                      "the people you met on the way, and what you would do "
                      "differently...</td><td><p>The answer key can not be derived"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<p>1 of 2 items: the answer key can not be derived.</p>"),
            std::string::npos);
}

}  // namespace
}  // namespace pellmark
