/*
 * Decides whether the loaded document holds a test, and builds the test's title, form and scored
 * result. Each method first looks for a QTI 2.x test root and otherwise takes the QTI 1.x path,
 * where PlanDocumentTest draws the questions from the seed. GetTestResultHtml recovers the seed
 * from the posted form, so the result is scored against the same draw the form showed.
 */
#include "document/pellmark_doc.h"
#include "form/form_text.h"
#include "pages/test_page.h"
#include "pages/test_plan.h"
#include "qti2/qti2_test_file.h"
#include "qti2/qti2_test_page.h"

namespace pellmark {

bool CPellmarkDoc::HoldsTest() const {
  return pellmark::HoldsTest(qtiDocument) || qti2::TestRootOf(qtiDocument) != -1;
}

// An absent or empty title attribute falls back to the document's title.
std::string CPellmarkDoc::TestTitle() const {
  int assessment = qti2::TestRootOf(qtiDocument);
  // The QTI 2.x test root wins over a QTI 1.x assessment when both are found.
  if (assessment == -1) assessment = FindAssessment(qtiDocument);
  std::string title = assessment == -1 ? "" : qtiDocument.Attribute(assessment, "title");
  return title.empty() ? GetTitle() : title;
}

std::string CPellmarkDoc::GetTestHtml(uint32_t seed) const {
  if (const int test = qti2::TestRootOf(qtiDocument); test != -1)
    return qti2::Qti2TestFormHtml(qtiDocument, test, FilesOfItems(), seed);
  const std::string base = ItemBaseLocation();
  const TestSource source{qtiDocument, base, &host_, ItemPagesAreUtf8(), FilesOfItems()};
  return TestFormHtml(source, PlanDocumentTest(qtiDocument, seed), seed);
}

std::string CPellmarkDoc::GetTestResultHtml(const std::string& formBody) const {
  // The seed travels in the posted form; a different seed would plan a different draw from the one
  // that was answered.
  const uint32_t seed = SeedOfPostedTest(formBody);
  if (const int test = qti2::TestRootOf(qtiDocument); test != -1)
    return qti2::Qti2TestResultHtml(qtiDocument, test, FilesOfItems(), seed, formBody);
  const std::string base = ItemBaseLocation();
  const TestSource source{qtiDocument, base, &host_, ItemPagesAreUtf8(), FilesOfItems()};
  return TestResultHtml(source, PlanDocumentTest(qtiDocument, seed), seed, formBody);
}

}  // namespace pellmark
