#include "form/typed_answers.h"

#include <cstdio>

#include "common/ascii.h"
#include "common/white_space.h"

namespace pellmark {

namespace {

std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
      out += c;
    } else {
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buffer;
    }
  }
  return out;
}

std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                         HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0;
    if (escaped) {
      const int high = HexDigitValue(text[i + 1]);
      const int low = HexDigitValue(text[i + 2]);
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string EncodeTypedLabels(const std::vector<TypedLabel>& labels) {
  std::string field;
  for (const TypedLabel& label : labels) {
    if (!field.empty()) field += ' ';
    field += PercentEncoded(label.ident) + ' ' + PercentEncoded(label.text);
  }
  return field;
}

std::vector<TypedLabel> DecodeTypedLabels(std::string_view field) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (at < field.size()) {
    size_t end = field.find(' ', at);
    if (end == std::string_view::npos) end = field.size();
    parts.push_back(PercentDecoded(field.substr(at, end - at)));
    at = end + 1;
  }
  std::vector<TypedLabel> labels;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) labels.push_back({parts[i], parts[i + 1]});
  return labels;
}

std::string LabelNamedBy(std::string_view typed, const std::vector<TypedLabel>& labels) {
  const std::string_view text = TrimWhiteSpace(typed);
  if (text.empty()) return std::string(typed);
  for (const TypedLabel& label : labels) {
    if (EqualsIgnoringAsciiCase(TrimWhiteSpace(label.text), text) ||
        EqualsIgnoringAsciiCase(TrimWhiteSpace(label.ident), text))
      return label.ident;
  }
  return std::string(typed);
}

std::vector<std::string> LinesOfBox(std::string_view box) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at <= box.size()) {
    size_t end = box.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = box.size();
    const std::string_view line = box.substr(at, end - at);
    if (!TrimWhiteSpace(line).empty()) lines.emplace_back(line);
    if (end + 1 < box.size() && box[end] == '\r' && box[end + 1] == '\n') ++end;
    at = end + 1;
  }
  return lines;
}

}  // namespace pellmark
