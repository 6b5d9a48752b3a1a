#ifndef PELLMARK_RESPONSE_ANSWER_KEY_H_
#define PELLMARK_RESPONSE_ANSWER_KEY_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "render/item_renderer.h"
#include "response/item_rule.h"

namespace pellmark {

class XmlDocument;

// The right answer of one response of an item.
struct ResponseKey {
  std::string ident;  // the respident
  int32_t typeCode = 0;
  // What the key answers, as a form posts it: label idents to choose (in
  // their order for an ordered response), the text or number to type, "x"
  // and "y" of a point, "source target" pairs.
  std::vector<std::string> values;
  // Other single answers that score as much in place of `values`.
  std::vector<std::string> alternatives;
  // Labels whose choice, beside the key's, lowers the score.
  std::vector<std::string> mustNotChoose;
  // For a number compared by order: the range the key's number lies in
  // ("at least 3 and less than 5"); "" otherwise.
  std::string range;
  // For a point: the areas ("Rectangle 10,10,20,20") the key's point lies in.
  std::vector<std::string> areas;
  // A typed answer compared letter case and all.
  bool caseMatters = false;
  // What this response adds to the key's score.
  double points = 0;
};

// What an item's own processing (and its LMS's rule) takes as the right
// answer, found by scoring answers built from its conditions' literals with
// the response processor and keeping the best.
struct AnswerKey {
  // Why the key could not be found ("it takes no answer"); "" when found.
  std::string notDerived;
  std::vector<ResponseKey> responses;
  std::string scoreVariable;  // the first declared variable
  double score = 0;           // what the key answer scores
  std::string maxValue;       // the score variable's maxvalue, as declared
  // The linkrefid of each feedback the key answer is shown, each followed
  // by "\n".
  std::string feedbackIds;
  // The LMS rule's line when the rule scored the key answer; "" otherwise.
  std::string scoredAs;

  bool Derived() const { return notDerived.empty(); }
  // Each response's values, as an answer to post again.
  KeyAnswer Answer() const;
};

// The rule (an LMS's) that an item element of its document is scored by.
using ItemRuleOf = std::function<RuledItem(const XmlDocument& document, int item)>;

// The key of `item` (one item element, or its text). Never fails: an item
// whose key can not be found says why in `notDerived`.
AnswerKey DeriveAnswerKey(const ItemSource& item, const ItemRuleOf& ruleOf);

// The limit on the answers one key may score, so that an item with very
// many conditions ends in time; the best found by then is the key.
inline constexpr int kMostKeyEvaluations = 4000;

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_ANSWER_KEY_H_
