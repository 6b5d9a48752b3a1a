#ifndef PELLMARK_PAGES_TEST_PLAN_H_
#define PELLMARK_PAGES_TEST_PLAN_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark {

// One section or item of a test as it is taken.
struct TestEntry {
  int element = -1;  // the section or item element (a reference resolved)
  bool section = false;
  int depth = 0;     // 0 for what the assessment holds directly
  int parent = -1;   // the entry of the section that holds it; -1: none
};

// The sections and items of an assessment in the order a candidate meets
// them, each section before what it holds.
struct TestPlan {
  int assessment = -1;
  std::vector<TestEntry> entries;
  // Whether a selection or a random order drew from the seed.
  bool drawsAtRandom = false;
  // Lines for the page about what the test asks and is not done here.
  std::vector<std::string> notes;
};

// The heading of the section at `entry` of `plan`: its title, else its
// ident, else "Section"; "" for an untitled section that is all its
// assessment holds (an export's wrapper, such as Canvas's "root_section"),
// which adds nothing to the test's structure.
std::string SectionHeadingText(const XmlDocument& document, const TestPlan& plan, size_t entry);

// The first assessment element of `document`; -1 when it has none.
int FindAssessment(const XmlDocument& document);

// The test that `assessment` sets. Sections and items come in file order;
// itemref and sectionref stand for the item or section of that ident in
// the same file (an objectbank's included); a reference to nothing, or
// one that leads back into a section it is inside, is left out.
//
// With a seed, each selection_ordering draws as it asks: every selection
// takes selection_number of the section's sections and items (all of them
// without a number), only those whose metadata meets its
// selection_metadata (mdname, mdoperator, value), from the objectbank its
// sourcebank_ref names when the file holds it; order_type "Random"
// shuffles what was drawn, otherwise it keeps file order. The same seed
// gives the same test. A sequence_type other than "Normal" names a
// sequencing process of the delivery system (with its sequence_parameter
// elements); the parts are drawn as above and the plan notes it. A section
// without selection_ordering whose LMS gives a number to draw
// (LmsSectionDrawCount) gets that many of its parts, kept in file order.
// Without a seed, everything is listed in file order (the test's whole
// structure).
TestPlan PlanTest(const XmlDocument& document, int assessment,
                  std::optional<uint32_t> seed = std::nullopt);

// Whether `document` is a test to take: it holds an assessment or an
// objectbank (a question bank).
bool HoldsTest(const XmlDocument& document);

// The test of `document`: its first assessment's (PlanTest), or for a
// file without one, every item of the list (ListedItems) in order.
TestPlan PlanDocumentTest(const XmlDocument& document, std::optional<uint32_t> seed);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_TEST_PLAN_H_
