/*
 * Turns an XML Schema pattern into an ECMAScript std::regex and matches text against it.
 * TranslateSchemaPattern copies the pattern one character at a time. It rewrites the escapes \i,
 * \c and \p{..} as ASCII classes and escapes ^ and $. It refuses anything std::regex cannot
 * express or that could grow too large. MatchesSchemaPattern then matches the whole text, and its
 * result is empty when either step fails.
 */
#include "qti2/qti2_pattern.h"

// GCC 12 warns falsely, inside <regex>'s own std::function members, that a
// value may be used uninitialized once the sanitizers are on.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <regex>

namespace pellmark::qti2 {

namespace {

struct Category {
  std::string_view name;
  std::string_view members;  // the inside of a class, ASCII only
};

// Each category maps only to ASCII members, so letters outside ASCII do not match \p{L}.
constexpr Category kCategories[] = {
    {"L", "A-Za-z"},      {"Lu", "A-Z"},   {"Ll", "a-z"},     {"N", "0-9"},
    {"Nd", "0-9"},        {"P", "!-/:-@\\[-`{-~"}, {"Z", " "},  {"Zs", " "},
    {"S", "$+<->^`|~"},   {"IsBasicLatin", "\\x00-\\x7F"},
};

std::optional<std::string_view> CategoryMembers(std::string_view name) {
  for (const Category& category : kCategories) {
    if (category.name == name) return category.members;
  }
  return std::nullopt;
}

constexpr std::string_view kNameStart = "A-Za-z_:";
constexpr std::string_view kNameChar = "-A-Za-z0-9_:.";

}  // namespace

std::optional<std::string> TranslateSchemaPattern(std::string_view pattern) {
  if (pattern.size() > kMaxPatternLength) return std::nullopt;
  std::string out;
  bool inClass = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\\') {
      if (i + 1 >= pattern.size()) return std::nullopt;
      const char e = pattern[++i];
      if (e >= '1' && e <= '9') return std::nullopt;  // no back references
      std::string_view members;
      bool negated = false;
      if (e == 'i' || e == 'I') {
        members = kNameStart;
        negated = e == 'I';
      } else if (e == 'c' || e == 'C') {
        members = kNameChar;
        negated = e == 'C';
      } else if (e == 'p' || e == 'P') {
        const size_t close = pattern.find('}', i);
        if (i + 1 >= pattern.size() || pattern[i + 1] != '{' || close == std::string_view::npos)
          return std::nullopt;
        const auto found = CategoryMembers(pattern.substr(i + 2, close - i - 2));
        if (!found) return std::nullopt;
        members = *found;
        negated = e == 'P';
        i = close;
      } else {
        // Any other escape, such as \d or \., is passed to std::regex unchanged.
        out += '\\';
        out += e;
        continue;
      }
      if (inClass) {
        // A negated class cannot sit inside another class, so \I, \C or \P{..} inside brackets is
        // refused.
        if (negated) return std::nullopt;
        out += members;
      } else {
        out += negated ? "[^" : "[";
        out += members;
        out += ']';
      }
      continue;
    }
    if (inClass) {
      if (c == '[') {
        // "[a-z-[aeiou]]" subtracts a class; std::regex has no such thing.
        if (!out.empty() && out.back() == '-') return std::nullopt;
        out += "\\[";
        continue;
      }
      if (c == ']') inClass = false;
      out += c;
      continue;
    }
    switch (c) {
      case '[':
        inClass = true;
        out += c;
        if (i + 1 < pattern.size() && pattern[i + 1] == '^') out += pattern[++i];
        // A "]" first in the class is a member.
        if (i + 1 < pattern.size() && pattern[i + 1] == ']') {
          out += "\\]";
          ++i;
        }
        break;
      // Schema patterns have no anchors, so ^ and $ are literal characters here.
      case '^':
      case '$':
        out += '\\';
        out += c;
        break;
      case '(':
        // Constructs such as "(?:" or "(?=" are not schema syntax and are refused.
        if (i + 1 < pattern.size() && pattern[i + 1] == '?') return std::nullopt;
        out += c;
        break;
      case '{': {
        const size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view counts = pattern.substr(i + 1, close - i - 1);
        // Each bound is checked on its own because a comma resets the count: "{2,N}" fails when N
        // alone exceeds kMaxPatternRepeat.
        int number = 0;
        for (char d : counts) {
          if (d == ',') {
            number = 0;
            continue;
          }
          if (d < '0' || d > '9') return std::nullopt;
          number = number * 10 + (d - '0');
          if (number > kMaxPatternRepeat) return std::nullopt;
        }
        out += pattern.substr(i, close - i + 1);
        i = close;
        break;
      }
      default:
        out += c;
    }
  }
  // A class still open at the end makes the pattern invalid.
  if (inClass) return std::nullopt;
  return out;
}

std::optional<bool> MatchesSchemaPattern(std::string_view pattern, std::string_view text) {
  if (text.size() > kMaxPatternTextLength) return std::nullopt;
  const std::optional<std::string> translated = TranslateSchemaPattern(pattern);
  if (!translated) return std::nullopt;
  try {
    const std::regex expression(*translated, std::regex::ECMAScript | std::regex::nosubs |
                                                 std::regex_constants::__polynomial);
    // regex_match requires the whole text to match, as a schema pattern does.
    return std::regex_match(text.begin(), text.end(), expression);
  } catch (const std::regex_error&) {
    return std::nullopt;
  }
}

}  // namespace pellmark::qti2
