#ifndef PELLMARK_RESPONSE_ITEM_RULE_H_
#define PELLMARK_RESPONSE_ITEM_RULE_H_

#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/form_rule.h"

namespace pellmark {

class ResponseProcessor;
class XmlDocument;

// One answer to a whole item: each respident with the values a form posts
// for it, in the order of its inputs.
using KeyAnswer = std::map<std::string, std::vector<std::string>>;

// How one LMS means its own question types where a literal reading of the
// QTI it writes gives the wrong form or score. One subclass per LMS, kept in
// its own file in src/lms and listed in its registry; the pages recognise
// an item's rule there and hand it to the renderer and the processor, which
// ask it only about the item it recognised.
class ItemRule : public FormRule {
 public:
  // The LMS as a reviewer knows it ("Canvas").
  virtual std::string_view Name() const = 0;

  // The question type the item's own metadata names, when this LMS wrote
  // the item and this rule answers that type; "" otherwise. `item` is the
  // item element of `document`.
  virtual std::string QuestionType(const XmlDocument& document, int item) const = 0;

  // Called after the literal processing has run: sets the outcome as the
  // LMS scores `type` and returns true, or returns false to let the
  // literal outcome stand.
  virtual bool Score(ResponseProcessor& processor, const std::string& type) const;

  // The line under the score of an item this rule scored.
  virtual std::string ScoredAsLine(const std::string& type) const;

  // Whether the item's page offers a Submit button; false for a type that
  // only shows text.
  virtual bool TakesAnswers(const std::string& type) const;

  // Whether the rule scores the type from the item's own metadata, so that
  // an item without resprocessing is evaluated all the same.
  virtual bool ScoresWithoutResprocessing(const std::string& type) const;

  // What the item is worth in its quiz, when the LMS writes that beside
  // the item (the quiz's points for the question); nullopt otherwise.
  virtual std::optional<double> QuestionPoints(const XmlDocument& document, int item) const;
  // Answers this LMS takes as right that the item's conditions do not
  // spell (a calculated answer worked out from the item's metadata), for
  // the answer key to try besides those built from the conditions. None by
  // default.
  virtual std::vector<KeyAnswer> KeyAnswers(const ResponseProcessor& processor,
                                            const std::string& type) const;
};

// An item that some rule recognised; rule is null for all others.
struct RuledItem {
  const ItemRule* rule = nullptr;
  std::string type;
};

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_ITEM_RULE_H_
