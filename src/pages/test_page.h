#ifndef PELLMARK_PAGES_TEST_PAGE_H_
#define PELLMARK_PAGES_TEST_PAGE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/host.h"
#include "pages/test_plan.h"
#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark {

// Where a test's pages are built: the QTI text, the folder its pictures
// are relative to, the host that hears the XML reader, and the charset.
struct TestSource {
  const XmlDocument& qti;
  std::string_view baseLocation;
  Host* host = nullptr;
  bool utf8Page = true;
  ItemFiles files{};
};

// The middle part of the page of a whole test: the seed in a hidden
// "testseed" field (and shown when the test draws at random), the
// assessment's objectives, rubric and material, then each entry of `plan`
// in order: a section as a heading with its own rubric and material, an
// item as "Question N" with its form. The fields of question N carry the
// prefix of item number N, so that answers to different questions never
// share a name. Choices an item shuffles follow the seed too.
std::string TestFormHtml(const TestSource& source, const TestPlan& plan, uint32_t seed);

// The result of a posted test: each question's evaluation (its LMS's rule
// included) with its score in the test's points, each section's outcome
// under its heading, then the test's outcomes and the assessfeedback and
// sectionfeedback their feedback tests name. An item's points are the
// quiz's own when its LMS writes them (ItemRule::QuestionPoints), its
// score scaled to them; otherwise its score variable as it stands.
std::string TestResultHtml(const TestSource& source, const TestPlan& plan, uint32_t seed,
                           std::string_view formBody);

// A seed as pages and commands write it: one to nine decimal digits, and
// nothing else; nullopt for any other text.
std::optional<uint32_t> ReadTestSeed(std::string_view text);

// The seed a posted test body was taken with (its "testseed" field); 0
// when it has none.
uint32_t SeedOfPostedTest(std::string_view formBody);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_TEST_PAGE_H_
