#ifndef PELLMARK_QTI2_QTI2_EVALUATION_H_
#define PELLMARK_QTI2_QTI2_EVALUATION_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qti2/qti2_expression.h"
#include "qti2/qti2_node.h"
#include "qti2/qti2_responses.h"
#include "qti2/qti2_value.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// Reads a file that an item names by a relative address (a response
// processing templateLocation): its text, or nothing when the package
// holds no such file. The reader decides what "inside the package" means.
using TemplateReader = std::function<std::optional<std::string>(std::string_view href)>;

struct VariableValue {
  std::string identifier;
  Value value;
};

// The variables of an item after one step: each group in declaration
// order, the built-in ones (numAttempts, duration, completionStatus)
// included; and a line for each construct met but not evaluated.
struct ItemResult {
  uint64_t seed = 0;
  std::vector<VariableValue> responses;
  std::vector<VariableValue> outcomes;
  std::vector<VariableValue> templates;
  std::vector<std::string> notices;

  // The value of a variable of any group, or null when there is none.
  const Value* Find(std::string_view identifier) const;
};

// One item's processing, drawn once: its declarations are read and its
// template variables drawn with `seed` when it is made, after which each
// Respond processes one submission. The same seed draws the same values.
class ItemProcessor {
 public:
  // `itemElement` is the index in `document` of the assessmentItem (or
  // qti-assessment-item) element. `reader` finds template files named by
  // templateLocation; it may be empty.
  ItemProcessor(const XmlDocument& document, int itemElement, uint64_t seed,
                const TemplateReader& reader = {});

  bool adaptive() const { return adaptive_; }
  uint64_t seed() const { return seed_; }
  // The state after template processing: declarations (with any correct
  // response the templates set) and template values.
  const ItemState& drawn() const { return drawn_; }

  // The variables before anything is answered.
  ItemResult Start() const;
  // Processes `posted`. For an adaptive item, `previous` (the last result
  // of this candidate) carries the outcomes and numAttempts over.
  ItemResult Respond(const PostedResponses& posted, const ItemResult* previous = nullptr) const;

  // The correct response of every response variable that declares one, as
  // a page would post it. A variable with a mapping and no correct
  // response gets its best-scoring keys; one with an area mapping a point
  // in its best area.
  PostedResponses CorrectResponses() const;

 private:
  ItemResult Collect(const ItemState& state) const;

  ItemState drawn_;
  std::optional<Node> responseProcessing_;
  bool adaptive_ = false;
  uint64_t seed_ = 0;
};

// The value an outcome starts with: its default, or 0 for a single
// number that declares none.
Value OutcomeDefault(const Declaration& declaration);

// Reads the item, draws it with `seed` and processes `posted` once.
ItemResult EvaluateItem(const XmlDocument& document, int itemElement, const PostedResponses& posted,
                        uint64_t seed, const TemplateReader& reader = {});

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_EVALUATION_H_
