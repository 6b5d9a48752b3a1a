#ifndef PELLMARK_RESPONSE_TEST_OUTCOMES_H_
#define PELLMARK_RESPONSE_TEST_OUTCOMES_H_

#include <optional>
#include <string>
#include <vector>

#include "response/score_model.h"
#include "xml/xml_document.h"

namespace pellmark {

// One outcome of a test or section.
struct TestOutcome {
  std::string name;   // the variable, after any map_output
  std::string model;  // the scoremodel as written; "" for the plain sum
  double value = 0;   // within the declared limits
  double maximum = 0; // the declared maxvalue, else what the items allow
  // Whether the value reaches the declared cutvalue; nullopt without one.
  std::optional<bool> passed;
  // The linkrefid of each outcomes_feedback_test whose tests hold.
  std::vector<std::string> feedbackIds;
  // Why the outcome may not be what the file means ("" when nothing).
  std::string note;
};

// The outcomes of `owner` (an assessment or section element of
// `document`) from what its items scored, by each of its
// outcomes_processing elements:
//   - scoremodel picks the model (ScoreModelNamed); an unknown one sums
//     the scores, with a note;
//   - objects_condition, when there are any, keeps the items that meet
//     one: every outcomes_metadata of the condition (mdname, mdoperator
//     EQ, NEQ, LT, LTE, GT, GTE; EQ when none) against the item's metadata
//     (a qtimetadatafield's fieldentry, or an element of that name inside
//     itemmetadata); its objects_parameter "qmd_weighting" or "weight"
//     weighs them, "qmd_penaltyvalue" or "penalty" sets their penalty;
//   - without a parameter, an item's own qmd_weighting weighs it;
//   - processing_parameter "K" (also "BestK", "k_value") is BestKfromN's K;
//   - outcomes/decvar names the variable (SCORE when none) and gives its
//     limits and cutvalue; map_output renames it;
//   - each outcomes_feedback_test whose variable_tests all hold names its
//     displayfeedback.
// Without outcomes_processing, one SCORE that sums the item scores.
std::vector<TestOutcome> ProcessTestOutcomes(const XmlDocument& document, int owner,
                                             std::vector<ScoredObject> objects);

// The text of the metadata field `label` of `item`: a qtimetadatafield's
// (or qti_metadatafield's) fieldentry, or an itemmetadata child element of
// that name; nullopt when the item has none.
std::optional<std::string> ItemMetadataValue(const XmlDocument& document, int item,
                                             std::string_view label);

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_TEST_OUTCOMES_H_
