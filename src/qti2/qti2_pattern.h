#ifndef PELLMARK_QTI2_QTI2_PATTERN_H_
#define PELLMARK_QTI2_QTI2_PATTERN_H_

#include <optional>
#include <string>
#include <string_view>

namespace pellmark::qti2 {

// The longest pattern and the longest text that patternMatch looks at; a
// longer one does not match (and is noted), so that a hostile pattern or
// answer costs bounded time.
inline constexpr size_t kMaxPatternLength = 1000;
inline constexpr size_t kMaxPatternTextLength = 10000;
// The largest count a {n,m} quantifier may hold.
inline constexpr int kMaxPatternRepeat = 1000;

// An XML Schema regular expression rewritten in ECMAScript syntax for
// std::regex: "^" and "$" are plain characters there, \i \c \I \C name the
// XML name characters, \p{..} categories become their ASCII part, and the
// whole text must match. Nothing when the pattern uses what XML Schema
// does not allow (back references, groups with "?"), a character class
// subtraction, or a count above kMaxPatternRepeat.
std::optional<std::string> TranslateSchemaPattern(std::string_view pattern);

// Whether all of `text` matches the XML Schema `pattern`; nothing when the
// pattern cannot be used (see above) or either is too long. Matching runs
// in time polynomial in the text, never by backtracking.
std::optional<bool> MatchesSchemaPattern(std::string_view pattern, std::string_view text);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_PATTERN_H_
