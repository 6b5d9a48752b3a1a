#include "common/placeholder_text.h"

namespace pellmark {

void AppendWithPlaceholdersFilled(std::string_view text, char open, char close,
                                  const PlaceholderValues& values, std::string* out) {
  const char brackets[] = {open, close};
  const std::string_view bothBrackets(brackets, 2);
  size_t copied = 0;  // text before this is in *out
  size_t start = text.find(open);
  while (start != std::string_view::npos) {
    const size_t next = text.find_first_of(bothBrackets, start + 1);
    if (next == std::string_view::npos) break;
    // Another opening bracket first: the name, if any, starts there.
    if (text[next] == open && open != close) {
      start = next;
      continue;
    }
    const auto value = values.find(text.substr(start + 1, next - start - 1));
    if (value != values.end()) {
      out->append(text, copied, start - copied);
      out->append(value->second);
      copied = next + 1;
      start = text.find(open, next + 1);
    } else {
      // With one mark for both ends, an unknown name's closing mark may
      // open the next placeholder.
      start = open == close ? next : text.find(open, next + 1);
    }
  }
  out->append(text, copied);
}

}  // namespace pellmark
