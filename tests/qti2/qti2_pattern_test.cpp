/*
 * Tests the XML Schema pattern support. MatchesSchemaPattern returns an optional bool: empty when
 * the pattern is refused or the pattern or text is too long, otherwise whether the whole text
 * matches. TranslateSchemaPattern is likewise empty for syntax that XML Schema lacks.
 */
#include "qti2/qti2_pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark::qti2 {
namespace {

TEST(Qti2PatternTest, SchemaPatternsMatchTheWholeText) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  // Covers anchoring at both ends, ^ and $ as plain characters, \i and \c name characters, \p and
  // \P classes, and a "]" placed first in a class, which is taken literally.
  const Case cases[] = {
      {"[0-9]+", "123", true},
      {"[0-9]+", "12a", false},
      {"abc", "xabcx", false},                 // anchored at both ends
      {"a^b$", "a^b$", true},                   // ^ and $ are plain characters
      {"[^a-c]+", "xyz", true},
      {"[^a-c]+", "xaz", false},
      {"\\d{2,3}", "1234", false},
      {"\\i\\c*", "_name-1", true},
      {"\\i\\c*", "1name", false},
      {"\\p{Lu}\\p{Ll}+", "Paris", true},
      {"\\P{N}+", "abc", true},
      {"\\P{N}+", "a1", false},
      {"(yes|no)", "no", true},
      {"colou?r", "color", true},
      {"[\\p{L}\\d]+", "a1B2", true},
      {"[]a]+", "]a", true},
  };
  for (const Case& c : cases) {
    const std::optional<bool> result = MatchesSchemaPattern(c.pattern, c.text);
    ASSERT_TRUE(result.has_value()) << c.pattern;
    EXPECT_EQ(*result, c.matches) << c.pattern << " on " << c.text;
  }
}

TEST(Qti2PatternTest, WhatXmlSchemaDoesNotAllowIsRefused) {
  // Among the refused patterns are a repeat count of 1001, an unclosed class and a trailing
  // backslash.
  const char* refused[] = {
      "(a)\\1",          // back reference
      "(?=a)a",          // look-ahead
      "(?:a)",           // group with "?"
      "[a-z-[aeiou]]",   // class subtraction
      "\\p{Nonsense}",
      "a{1001}",
      "[abc",
      "abc\\",
  };
  for (const char* pattern : refused) {
    EXPECT_FALSE(TranslateSchemaPattern(pattern).has_value()) << pattern;
    EXPECT_FALSE(MatchesSchemaPattern(pattern, "a").has_value()) << pattern;
  }
  // A pattern or text one character over its limit gives no answer.
  EXPECT_FALSE(MatchesSchemaPattern(std::string(kMaxPatternLength + 1, 'a'), "a").has_value());
  EXPECT_FALSE(
      MatchesSchemaPattern("a*", std::string(kMaxPatternTextLength + 1, 'a')).has_value());
}

// Patterns that make a backtracking matcher run for ages on a text that
// almost matches; they must simply give their answer.
TEST(Qti2PatternTest, PatternsThatBacktrackBadlyStillAnswer) {
  // A 3000-character run of "a" ending in "!". The first two patterns fail on the "!", while
  // "(a*)*!" matches the whole text.
  const std::string almost = std::string(3000, 'a') + "!";
  EXPECT_EQ(MatchesSchemaPattern("(a+)+", almost), std::optional<bool>(false));
  EXPECT_EQ(MatchesSchemaPattern("(a|aa)*b", almost), std::optional<bool>(false));
  EXPECT_EQ(MatchesSchemaPattern("(a*)*!", almost), std::optional<bool>(true));
}

}  // namespace
}  // namespace pellmark::qti2
