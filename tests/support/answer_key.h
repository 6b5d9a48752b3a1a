#ifndef PELLMARK_TESTS_SUPPORT_ANSWER_KEY_H_
#define PELLMARK_TESTS_SUPPORT_ANSWER_KEY_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pellmark::corpus {

// What an item's own resprocessing says a fully correct answer is, read
// independently of the viewer's processor.
struct AnswerKey {
  // Response ident -> the values its scoring conditions ask for (varequal
  // outside any not), best-scoring condition first.
  std::map<std::string, std::vector<std::string>> values;
  std::string scoreVariable;  // the first declared variable, SCORE if unnamed
  // Its maxvalue; when it declares none and its conditions add up, what
  // they add up to; "" otherwise.
  std::string maxValue;
  // The most its conditions can give when every raise is a Set: the
  // largest one (an item may declare a maxvalue no condition reaches);
  // 0 when some raise adds up.
  double largestSet = 0;
  // Key values of a choice response that no label of it carries: the item
  // cannot be answered as its key says.
  std::vector<std::string> missingLabels;
  bool empty() const { return values.empty(); }
};

// The key of `itemXml`: the conditions of the respconditions that raise
// the score variable, for a Canvas calculated item the answer of its
// first variable set, and for a D2L Arithmetic item its formula worked
// out with its variables' lowest values, and its units.
AnswerKey KeyOf(std::string_view itemXml);

// The body a browser posts when the preview form `html` of item number 0 of
// `itemXml` is answered with `key`: choices by ident, text fields with the
// key's text (or the text of the label the key names), drop-downs by
// option, hidden fields as they are.
std::string KeyedFormBody(std::string_view html, std::string_view itemXml,
                          const AnswerKey& key);

// The value of `variable` as the result page `html` lists it; "" if absent.
std::string ShownValue(std::string_view html, const std::string& variable);

}  // namespace pellmark::corpus

#endif  // PELLMARK_TESTS_SUPPORT_ANSWER_KEY_H_
