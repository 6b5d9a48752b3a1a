#include "render/embedded_data.h"

#include "common/ascii.h"

namespace pellmark {

namespace {

bool IsBase64Letter(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '/';
}

bool IsMimeTypeCharacter(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.' || c == '_';
}

bool ReadsAsMimeType(std::string_view type) {
  const size_t slash = type.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == type.size()) return false;
  for (size_t i = 0; i < type.size(); ++i) {
    if (i != slash && !IsMimeTypeCharacter(type[i])) return false;
  }
  return true;
}

}  // namespace

EmbeddedData EmbeddedDataAddress(std::string_view text, std::string_view type,
                                 std::string_view fallbackType, size_t mostCharacters) {
  EmbeddedData result;
  std::string data;
  size_t padding = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (data.size() >= mostCharacters) {
      result.problem = "too large to show here";
      return result;
    }
    // Padding only closes the text, at most two of it.
    if (c == '=') {
      ++padding;
    } else if (padding > 0 || !IsBase64Letter(c)) {
      result.problem = "not valid base64";
      return result;
    }
    data += c;
  }
  // A last group of one letter carries no whole byte; unpadded text is
  // read as if padded.
  if (data.empty() || padding > 2 || data.size() % 4 == 1 ||
      (padding > 0 && data.size() % 4 != 0)) {
    result.problem = "not valid base64";
    return result;
  }
  result.address = "data:";
  result.address += ReadsAsMimeType(type) ? type : fallbackType;
  result.address += ";base64,";
  result.address += data;
  return result;
}

}  // namespace pellmark
