#ifndef PELLMARK_QTI2_QTI2_TEST_FILE_H_
#define PELLMARK_QTI2_QTI2_TEST_FILE_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark::qti2 {

// Whether an element named `rawName` (any namespace prefix included) is
// the root of a QTI 2.x or 3.0 test: assessmentTest or qti-assessment-test.
bool IsTestRootName(std::string_view rawName);

// The root element of `qti` when it is a QTI 2.x or 3.0 test, else -1.
int TestRootOf(const XmlDocument& qti);

// One line of a test's structure, in document order: a testPart, a
// section (nested ones deeper), a reference to a section in another file,
// or a reference to an item.
struct TestEntry {
  enum Kind { Part, Section, SectionRef, ItemRef };
  Kind kind = ItemRef;
  int depth = 0;     // 0 for a testPart, its sections 1, theirs 2...
  int element = -1;  // block index of the element in the test's document
  std::string identifier;
  std::string title;  // a section's title
  std::string href;   // an item's or section's file, as the test writes it
  // The identifiers of the sections that hold the entry, outermost first.
  std::vector<std::string> sections;
  // An item's categories, as its category attribute lists them.
  std::vector<std::string> categories;
  // An item's weights: identifier and value.
  std::vector<std::pair<std::string, double>> weights;
};

// The names of a space-separated list (category, includeCategory...).
std::vector<std::string> SpaceSeparated(std::string_view text);

// The testParts, sections and item references of the test whose root
// element is block `root` of `qti`. Sections nested deeper than
// kMaxTestDepth are left out, so a hostile file cannot exhaust the stack.
std::vector<TestEntry> ReadTestEntries(const XmlDocument& qti, int root);

inline constexpr int kMaxTestDepth = 64;

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TEST_FILE_H_
