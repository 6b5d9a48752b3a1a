#include "common/text_encoding.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/white_space.h"

namespace pellmark {

namespace {

constexpr std::string_view kDefaultEncoding = "UTF-8";
// Longer than any registered charset name; a longer value is not a name.
constexpr size_t kMaxEncodingName = 40;

bool IsEncodingNameChar(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '_' || c == '-';
}

std::string_view ByteOrderMarkEncoding(std::string_view text) {
  // UTF-32LE before UTF-16LE: its mark begins with the same two bytes.
  static constexpr std::pair<std::string_view, std::string_view> kMarks[] = {
      {std::string_view("\xEF\xBB\xBF", 3), "UTF-8"},
      {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32BE"},
      {std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32LE"},
      {std::string_view("\xFE\xFF", 2), "UTF-16BE"},
      {std::string_view("\xFF\xFE", 2), "UTF-16LE"},
  };
  for (const auto& [mark, name] : kMarks) {
    if (text.starts_with(mark)) return name;
  }
  return {};
}

// The value of the declaration's encoding pseudo-attribute, "" when the
// text opens with no declaration or the declaration names none.
std::string_view DeclarationEncoding(std::string_view text) {
  const size_t at = SkipWhiteSpace(text, 0);
  if (!text.substr(at).starts_with("<?xml") || at + 5 >= text.size() ||
      !IsWhiteSpace(text[at + 5])) {
    return {};
  }
  const size_t end = text.find("?>", at);
  const std::string_view declaration =
      text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
  size_t key = declaration.find("encoding");
  while (key != std::string_view::npos) {
    size_t pos = key + 8;
    // Only a whole pseudo-attribute counts, not the tail of another word.
    // A quote may stand right before it: joining the file's lines drops the
    // line break that separated it from the version.
    const bool whole = key > 0 && (IsWhiteSpace(declaration[key - 1]) ||
                                   declaration[key - 1] == '"' || declaration[key - 1] == '\'');
    pos = SkipWhiteSpace(declaration, pos);
    if (whole && pos < declaration.size() && declaration[pos] == '=') {
      ++pos;
      pos = SkipWhiteSpace(declaration, pos);
      if (pos >= declaration.size()) return {};
      const char quote = declaration[pos];
      if (quote != '"' && quote != '\'') return {};
      const size_t close = declaration.find(quote, pos + 1);
      if (close == std::string_view::npos) return {};
      return declaration.substr(pos + 1, close - pos - 1);
    }
    key = declaration.find("encoding", key + 8);
  }
  return {};
}

bool IsEncodingName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxEncodingName && IsAsciiLetter(name[0]) &&
         std::all_of(name.begin(), name.end(), IsEncodingNameChar);
}

}  // namespace

std::string DeclaredXmlEncoding(std::string_view text) {
  const std::string_view marked = ByteOrderMarkEncoding(text);
  if (!marked.empty()) return std::string(marked);
  const std::string_view declared = DeclarationEncoding(text);
  if (!IsEncodingName(declared)) return std::string(kDefaultEncoding);
  return std::string(declared);
}

std::string PageCharsetForText(std::string_view text) {
  std::string encoding = DeclaredXmlEncoding(text);
  const std::string upper = AsciiUppered(encoding);
  for (std::string_view wide : {"UTF-16", "UTF-32", "UCS-2", "UCS-4", "UCS2", "UCS4",
                                "UNICODE", "EBCDIC", "IBM037", "CP037"}) {
    if (upper.starts_with(wide)) return std::string(kDefaultEncoding);
  }
  return encoding;
}

}  // namespace pellmark
