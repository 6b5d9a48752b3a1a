// Real quizzes, banks and assessments of the corpus taken whole: every
// question of the draw on one form, answered, and scored to a total.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "form/read_number.h"
#include "pages/test_page.h"
#include "pages/test_plan.h"
#include "support/form_post.h"
#include "support/recording_host.h"
#include "xml/xml_document.h"

namespace pellmark::corpus {
namespace {

// Searching again from one past each hit also counts overlapping matches, so "aaa" holds "aa"
// twice.
size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

// The sum of the points a Canvas quiz gives its questions.
double CanvasPoints(const XmlDocument& qti) {
  // Adds up the fieldentry next to each fieldlabel whose text is points_possible. The walk starts
  // from -1 and ends when FindNext gives -1.
  double sum = 0;
  for (int label = qti.FindNext("fieldlabel", -1); label != -1;
       label = qti.FindNext("fieldlabel", label)) {
    if (qti.ElementText(label) != "points_possible") continue;
    sum += ReadNumber(qti.ElementText(qti.FindSibling(label, "fieldentry")));
  }
  return sum;
}

TEST(CorpusWholeTestTest, QuizzesBanksAndAssessmentsAreTakenAndScored) {
  struct Case {
    const char* path;
    bool canvasPoints;
  };
  // Only the first file is checked against its Canvas point total. The others are only taken and
  // scored.
  const Case cases[] = {
      {"canvas/common-cartridge-viewer/all-question-types/non_cc_assessments/"
       "iaa8f9f400b29e514ea8d28fd7ed067f4.xml.qti",
       true},
      {"d2l/via-canvas-fixtures/assessment.xml", false},
      {"canvas/common-cartridge-viewer/course-1/non_cc_assessments/"
       "i40e2c36d2a4d7d7a9248e994adfce659.xml.qti",
       false},
      {"ims-examples/qtiasi_sc_assess02.xml", false},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = std::filesystem::path(PELLMARK_CORPUS) / c.path;
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(path.string(), &text, &error)) << error;
    RecordingHost host;
    XmlDocument qti(&host);
    qti.Parse(std::move(text));
    ASSERT_TRUE(HoldsTest(qti)) << c.path;
    // Section entries of the plan are not counted, so questions holds only the drawn questions.
    const TestPlan plan = PlanDocumentTest(qti, 11);
    size_t questions = 0;
    for (const TestEntry& entry : plan.entries) questions += entry.section ? 0 : 1;
    ASSERT_GT(questions, 0u) << c.path;

    const TestSource source{qti, "file:///corpus/", &host, true};
    const std::string form = TestFormHtml(source, plan, 11);
    // The form is built with the same seed as the plan, so each planned question shows once.
    EXPECT_EQ(Occurrences(form, "class='test-question'"), questions) << c.path;
    const std::string body = AnsweredFormBody(form);
    // The seed is read back from the posted body, so the result scores the same draw that the form
    // showed.
    const std::string result = TestResultHtml(source, plan, SeedOfPostedTest(body), body);
    EXPECT_EQ(Occurrences(result, "class='test-points'"), questions) << c.path;
    EXPECT_NE(result.find("Test outcome"), std::string::npos) << c.path;
    // No "ERROR - " text may appear anywhere in the result page.
    EXPECT_EQ(result.find("ERROR - "), std::string::npos) << c.path;
    if (c.canvasPoints) {
      char most[32];
      // %g writes a whole total without decimals, so a total of 12 is looked for as "</b> of 12<".
      std::snprintf(most, sizeof most, "</b> of %g<", CanvasPoints(qti));
      EXPECT_NE(result.find(most), std::string::npos) << c.path << " " << most;
    }
  }
}

}  // namespace
}  // namespace pellmark::corpus
