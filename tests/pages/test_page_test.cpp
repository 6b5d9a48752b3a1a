#include "pages/test_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/text_file.h"
#include "support/form_post.h"
#include "support/recording_host.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

const std::string kSmallTest = std::string(PELLMARK_FIXTURES) + "/test/small_test.xml";
constexpr uint32_t kSeed = 42;

class TestPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(kSmallTest, &text, &error)) << error;
    qti_.Parse(std::move(text));
  }
  TestSource Source() { return TestSource{qti_, "file:///tests/", &host_, true}; }
  TestPlan Plan(uint32_t seed) { return PlanDocumentTest(qti_, seed); }

  // The form answered with `choice` for each of the four questions.
  std::string Answered(const std::string& choice) {
    FormAnswers answers;
    for (int n = 1; n <= 4; ++n) answers.emplace("itm" + std::to_string(n) + "_R", choice);
    return PostedFormBody(TestFormHtml(Source(), Plan(kSeed), kSeed), answers);
  }

  RecordingHost host_;
  XmlDocument qti_{&host_};
};

TEST_F(TestPageTest, EachQuestionHasFieldsOfItsOwn) {
  const std::string html = TestFormHtml(Source(), Plan(kSeed), kSeed);
  std::set<std::string> responseLists;
  for (const FormField& field : ReadFormFields(html)) {
    if (field.name.ends_with("respidents")) {
      EXPECT_TRUE(responseLists.insert(field.name).second);
    }
  }
  EXPECT_EQ(responseLists, (std::set<std::string>{"itm1_respidents", "itm2_respidents",
                                                  "itm3_respidents", "itm4_respidents"}));
  EXPECT_NE(html.find("name='testseed' value='42'"), std::string::npos);
  EXPECT_NE(html.find("Drawn with seed 42"), std::string::npos);
  EXPECT_NE(html.find("Answer every question."), std::string::npos);
  EXPECT_NE(html.find("Question 4"), std::string::npos);
  EXPECT_EQ(html.find("Question 5"), std::string::npos);
  EXPECT_EQ(SeedOfPostedTest(Answered("B")), kSeed);
}

TEST_F(TestPageTest, TheResultScoresEveryQuestionAndTheTest) {
  struct Case {
    const char* choice;
    const char* total;
    bool passed;
  };
  const Case cases[] = {{"B", "<b>4</b> of 4", true}, {"A", "<b>0</b> of 4", false}};
  for (const Case& c : cases) {
    const std::string body = Answered(c.choice);
    const std::string html = TestResultHtml(Source(), Plan(SeedOfPostedTest(body)),
                                            SeedOfPostedTest(body), body);
    EXPECT_NE(html.find(c.total), std::string::npos) << c.choice << html;
    EXPECT_EQ(html.find("Well done.") != std::string::npos, c.passed) << c.choice;
    EXPECT_EQ(html.find("(passed)") != std::string::npos, c.passed) << c.choice;
    const std::string points = std::string("Points: ") + (c.passed ? "1" : "0") + " of 1";
    size_t count = 0;
    for (size_t at = html.find(points); at != std::string::npos; at = html.find(points, at + 1))
      ++count;
    EXPECT_EQ(count, 4u) << c.choice;
  }
}

TEST_F(TestPageTest, AQuizWorthItsOwnPointsScalesTheItemScore) {
  // Canvas writes a score out of 100 and the question's points beside it.
  qti_.Parse(
      "<questestinterop><assessment ident='Q' title='Quiz'><section ident='root_section'>"
      "<item ident='c1'><itemmetadata><qtimetadata>"
      "<qtimetadatafield><fieldlabel>question_type</fieldlabel>"
      "<fieldentry>multiple_choice_question</fieldentry></qtimetadatafield>"
      "<qtimetadatafield><fieldlabel>points_possible</fieldlabel>"
      "<fieldentry>5</fieldentry></qtimetadatafield></qtimetadata></itemmetadata>"
      "<presentation><response_lid ident='response1' rcardinality='Single'><render_choice>"
      "<response_label ident='1'><material><mattext>yes</mattext></material></response_label>"
      "<response_label ident='2'><material><mattext>no</mattext></material></response_label>"
      "</render_choice></response_lid></presentation>"
      "<resprocessing><outcomes><decvar maxvalue='100' minvalue='0' varname='SCORE' "
      "vartype='Decimal'/></outcomes><respcondition continue='No'><conditionvar>"
      "<varequal respident='response1'>1</varequal></conditionvar>"
      "<setvar action='Set' varname='SCORE'>100</setvar></respcondition></resprocessing>"
      "</item></section></assessment></questestinterop>");
  const std::string form = TestFormHtml(Source(), Plan(1), 1);
  const std::string body = PostedFormBody(form, {{"itm1_response1", "1"}});
  const std::string html = TestResultHtml(Source(), Plan(1), 1, body);
  EXPECT_NE(html.find("Points: 5 of 5"), std::string::npos) << html;
  EXPECT_NE(html.find("<b>5</b> of 5"), std::string::npos) << html;
}

TEST_F(TestPageTest, AnItemWithoutAMaximumShowsItsPointsAlone) {
  qti_.Parse(
      "<questestinterop><assessment ident='T'><section ident='S'><item ident='i1'>"
      "<presentation><response_lid ident='R'><render_choice><response_label ident='A'>"
      "<material><mattext>a</mattext></material></response_label></render_choice>"
      "</response_lid></presentation><resprocessing><outcomes><decvar/></outcomes>"
      "<respcondition><conditionvar><varequal respident='R'>A</varequal></conditionvar>"
      "<setvar action='Set'>1</setvar></respcondition></resprocessing></item></section>"
      "</assessment></questestinterop>");
  const std::string form = TestFormHtml(Source(), Plan(1), 1);
  const std::string html =
      TestResultHtml(Source(), Plan(1), 1, PostedFormBody(form, {{"itm1_R", "A"}}));
  EXPECT_NE(html.find("Points: 1</p>"), std::string::npos) << html;
  EXPECT_EQ(html.find("Points: 1 of 0"), std::string::npos) << html;
}

TEST_F(TestPageTest, TimeAllowedIsShownAndTheTimeTakenMeasured) {
  qti_.Parse(
      "<questestinterop><assessment ident='T' title='Timed'><duration>PT10M</duration>"
      "<section ident='S' title='Part one'><duration>P0Y0M0DT0H5M0S</duration>"
      "<selection_ordering sequence_type='Rotate&lt;b&gt;'><sequence_parameter pname='n'>2"
      "</sequence_parameter><order order_type='Sequential'/></selection_ordering>"
      "<item ident='i1'><presentation><response_lid ident='R'><render_choice>"
      "<response_label ident='A'><material><mattext>a</mattext></material></response_label>"
      "</render_choice></response_lid></presentation></item></section></assessment>"
      "</questestinterop>");
  const std::string form = TestFormHtml(Source(), Plan(1), 1);
  EXPECT_NE(form.find("Time allowed: 10 min"), std::string::npos) << form;
  EXPECT_NE(form.find("Time allowed: 5 min"), std::string::npos) << form;
  EXPECT_NE(form.find("name='test_seconds'"), std::string::npos) << form;
  EXPECT_NE(form.find("The sequence type \"Rotate&lt;b&gt;\" of a selection is not known here"),
            std::string::npos)
      << form;
  struct Case {
    const char* seconds;
    const char* line;
  };
  const Case cases[] = {
      {"700", "Time taken: 11 min 40 s of 10 min allowed <b>(over the time allowed)</b>."},
      {"65", "Time taken: 1 min 5 s of 10 min allowed."},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    std::string body = PostedFormBody(form, {{"itm1_R", "A"}});
    const size_t at = body.find("test_seconds=");
    ASSERT_NE(at, std::string::npos) << body;
    body.insert(at + std::string("test_seconds=").size(), c.seconds);
    const std::string html = TestResultHtml(Source(), Plan(1), 1, body);
    EXPECT_EQ(html.find("Time taken"), c.line ? html.find(c.line) : std::string::npos)
        << c.seconds << html;
    if (c.line) {
      EXPECT_NE(html.find(c.line), std::string::npos) << html;
    }
  }
}

}  // namespace
}  // namespace pellmark
