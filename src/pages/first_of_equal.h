#ifndef PELLMARK_PAGES_FIRST_OF_EQUAL_H_
#define PELLMARK_PAGES_FIRST_OF_EQUAL_H_

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace pellmark {

// For each of `count` strings, the index of the first string equal to it:
// n itself when no earlier string is equal. `text(n)` gives string n as a
// string_view. One pass through a table of indices, so a long list costs
// a few bytes per string and no copy of any, where sorting would touch
// each string many times over.
template <typename TextOf>
std::vector<uint32_t> FirstOfEqual(uint32_t count, const TextOf& text) {
  std::vector<uint32_t> first(count);
  constexpr uint32_t kEmpty = UINT32_MAX;
  const size_t slots = std::bit_ceil(size_t{count} * 2 + 2);
  std::vector<uint32_t> table(slots, kEmpty);
  const std::hash<std::string_view> hash;
  for (uint32_t n = 0; n < count; ++n) {
    const std::string_view s = text(n);
    size_t slot = hash(s) & (slots - 1);
    while (table[slot] != kEmpty && text(table[slot]) != s)
      slot = (slot + 1) & (slots - 1);
    if (table[slot] == kEmpty) table[slot] = n;
    first[n] = table[slot];
  }
  return first;
}

}  // namespace pellmark

#endif  // PELLMARK_PAGES_FIRST_OF_EQUAL_H_
