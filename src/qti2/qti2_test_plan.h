#ifndef PELLMARK_QTI2_QTI2_TEST_PLAN_H_
#define PELLMARK_QTI2_QTI2_TEST_PLAN_H_

#include <cstdint>
#include <vector>

#include "qti2/qti2_test_file.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// The test (root element `root` of `qti`) as one candidate meets it,
// drawn with `seed`: its parts in order, and in each section the children
// its selection picks (select N, the required ones always among them,
// kept in their order) in the order its ordering gives (shuffled, those
// marked fixed keeping their places). Sections come as headings before
// their content, item references as the items to answer. The same seed
// draws the same test.
struct Qti2TestPlan {
  std::vector<TestEntry> entries;
  // Some section selects or shuffles, so the seed matters.
  bool random = false;
};

Qti2TestPlan PlanQti2Test(const XmlDocument& qti, int root, uint32_t seed);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TEST_PLAN_H_
