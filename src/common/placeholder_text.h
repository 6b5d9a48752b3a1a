#ifndef PELLMARK_COMMON_PLACEHOLDER_TEXT_H_
#define PELLMARK_COMMON_PLACEHOLDER_TEXT_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pellmark {

struct PlaceholderNameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The value each placeholder name stands for. Fill it with emplace, so a
// name that comes twice keeps its first value, as the first variable of
// that name used to take every one of its placeholders.
using PlaceholderValues =
    std::unordered_map<std::string, std::string, PlaceholderNameHash, std::equal_to<>>;

// Appends `text` to `*out` with every placeholder, `open` + name + `close`
// (two characters, or one written at both ends as in "`w`"),
// whose name `values` holds replaced by its value. One pass from left to
// right: what a value writes is never scanned again, so a value holding
// its own placeholder (or another's) comes out as written, and the time
// is linear in the text and the values written. A name holds neither
// bracket, so "[a[x]" fills "[x]" and leaves "[a".
void AppendWithPlaceholdersFilled(std::string_view text, char open, char close,
                                  const PlaceholderValues& values, std::string* out);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_PLACEHOLDER_TEXT_H_
