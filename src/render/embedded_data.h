#ifndef PELLMARK_RENDER_EMBEDDED_DATA_H_
#define PELLMARK_RENDER_EMBEDDED_DATA_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace pellmark {

// A picture, sound or film written into the item as base64 text, turned
// into a "data:" address the page can load.
struct EmbeddedData {
  // The data address, or "" when the text cannot be one.
  std::string address;
  // Why there is no address: "not valid base64" or "too large to show
  // here"; "" when there is one.
  std::string problem;
};

// The text's base64 (white space dropped) as "data:TYPE;base64,...".
// `type` is used when it reads as a MIME type (letters, digits and
// "+-._" around one "/"), else `fallbackType`. Text that is not base64
// (a stray character, padding in the middle, a length no encoder
// writes) and text longer than `mostCharacters` give no address.
EmbeddedData EmbeddedDataAddress(std::string_view text, std::string_view type,
                                 std::string_view fallbackType, size_t mostCharacters);

// Pages embed at most this much base64 text per picture, sound or film
// (48 MB of data); beyond it a line says the file is too large.
inline constexpr size_t kMostEmbeddedCharacters = size_t{64} << 20;

}  // namespace pellmark

#endif  // PELLMARK_RENDER_EMBEDDED_DATA_H_
