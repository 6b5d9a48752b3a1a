// Operators on strings.
#include <algorithm>

#include "qti2/qti2_expression_operators.h"
#include "qti2/qti2_pattern.h"

namespace pellmark::qti2 {

namespace {

// Folds only ASCII A to Z; other bytes stay as they are, so non-ASCII letters still compare by
// exact case.
std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The two arguments' texts, lower-cased unless the match is case
// sensitive; nothing when either is NULL or not a single text.
std::optional<std::pair<std::string, std::string>> TwoTexts(const Node& node, ItemState& state,
                                                            int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 2) return std::nullopt;
  const Atom* a = values[0].SingleAtom();
  const Atom* b = values[1].SingleAtom();
  if (a == nullptr || b == nullptr) return std::nullopt;
  // Each atom is compared by its formatted text, whatever its base type.
  std::string x = FormatAtom(*a), y = FormatAtom(*b);
  // Only the exact text "false" makes the match ignore case; a missing attribute keeps it case
  // sensitive.
  if (node.Attribute("caseSensitive") == "false") {
    x = Lowered(std::move(x));
    y = Lowered(std::move(y));
  }
  return std::make_pair(std::move(x), std::move(y));
}

Value StringMatch(const Node& node, ItemState& state, int depth) {
  const auto texts = TwoTexts(node, state, depth);
  if (!texts) return Value::Null();
  // The old substring attribute asks whether the first holds the second.
  if (node.Attribute("substring") == "true")
    return Value::Boolean(texts->first.find(texts->second) != std::string::npos);
  return Value::Boolean(texts->first == texts->second);
}

Value Substring(const Node& node, ItemState& state, int depth) {
  const auto texts = TwoTexts(node, state, depth);
  if (!texts) return Value::Null();
  // Asks whether the second argument holds the first, the reverse of stringMatch's substring
  // attribute.
  return Value::Boolean(texts->second.find(texts->first) != std::string::npos);
}

Value PatternMatch(const Node& node, ItemState& state, int depth) {
  const std::vector<Value> values = EvaluateArguments(node, state, depth);
  if (values.size() != 1 || values[0].SingleAtom() == nullptr) return Value::Null();
  // The pattern comes from the attribute or a variable it names; when the matcher cannot use it,
  // the note quotes at most 80 characters.
  const std::string pattern = TextOrVariable(node, "pattern", state);
  const std::optional<bool> matched =
      MatchesSchemaPattern(pattern, FormatAtom(*values[0].SingleAtom()));
  if (!matched) {
    state.Note("patternMatch cannot use the pattern \"" + pattern.substr(0, 80) + "\"");
    return Value::Null();
  }
  return Value::Boolean(*matched);
}

// Maps each element name to its handler for TextOperators.
constexpr OperatorEntry kOperators[] = {
    {"stringMatch", StringMatch},
    {"substring", Substring},
    {"patternMatch", PatternMatch},
};

}  // namespace

std::span<const OperatorEntry> TextOperators() { return kOperators; }

}  // namespace pellmark::qti2
