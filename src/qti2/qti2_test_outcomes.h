#ifndef PELLMARK_QTI2_QTI2_TEST_OUTCOMES_H_
#define PELLMARK_QTI2_QTI2_TEST_OUTCOMES_H_

#include <string>
#include <vector>

#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_responses.h"
#include "qti2/qti2_test_file.h"
#include "qti2/qti2_test_results.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// An item of the test as its outcome processing reads it: the place and
// weights `entry` gives it, the declarations its processor drew, the
// values its result holds. `posted` is what the candidate gave: an item
// with any response given counts as responded; every item given counts as
// presented.
TestItemRecord RecordOfItem(const TestEntry& entry, const ItemProcessor& processor,
                            const ItemResult& result, const PostedResponses& posted);

// The test's outcomes, each as its declaration starts it and its
// outcomeProcessing leaves it, and a line for each construct met but not
// evaluated.
struct TestOutcomes {
  std::vector<VariableValue> outcomes;
  std::vector<std::string> notices;
};

// Runs the outcome processing of the test (root element `root` of `test`)
// over `items`. A test without outcomeProcessing keeps its defaults.
TestOutcomes ProcessTestOutcomes(const XmlDocument& test, int root,
                                 const std::vector<TestItemRecord>& items);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TEST_OUTCOMES_H_
