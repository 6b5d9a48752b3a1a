#include "document/pellmark_doc.h"
#include "form/form_text.h"
#include "pages/test_page.h"
#include "pages/test_plan.h"

namespace pellmark {

bool CPellmarkDoc::HoldsTest() const { return pellmark::HoldsTest(qtiDocument); }

std::string CPellmarkDoc::TestTitle() const {
  const int assessment = FindAssessment(qtiDocument);
  std::string title = assessment == -1 ? "" : qtiDocument.Attribute(assessment, "title");
  return title.empty() ? GetTitle() : title;
}

std::string CPellmarkDoc::GetTestHtml(uint32_t seed) const {
  const std::string base = ItemBaseLocation();
  const TestSource source{qtiDocument, base, &host_, ItemPagesAreUtf8(), FilesOfItems()};
  return TestFormHtml(source, PlanDocumentTest(qtiDocument, seed), seed);
}

std::string CPellmarkDoc::GetTestResultHtml(const std::string& formBody) const {
  const std::string base = ItemBaseLocation();
  const TestSource source{qtiDocument, base, &host_, ItemPagesAreUtf8(), FilesOfItems()};
  const uint32_t seed = SeedOfPostedTest(formBody);
  return TestResultHtml(source, PlanDocumentTest(qtiDocument, seed), seed, formBody);
}

}  // namespace pellmark
