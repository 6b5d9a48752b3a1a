/*
 * Checks how names in the two QTI spellings map to one form. ElementName drops any namespace
 * prefix and the "qti-" prefix and camel-cases the rest, so "qti:qti-simple-choice" gives
 * "simpleChoice" and a bare "qti-" gives "".
 */
#include "qti2/qti2_names.h"

#include <gtest/gtest.h>

namespace pellmark::qti2 {
namespace {

// IsQti3Spelling is true for each qti- name, prefixed or not, and false for camel-case, HTML or
// MathML names.
TEST(Qti2NamesTest, BothSpellingsGiveTheSameName) {
  struct Case {
    std::string_view raw;
    std::string_view element;
    bool qti3;
  };
  const Case cases[] = {
      {"qti-choice-interaction", "choiceInteraction", true},
      {"choiceInteraction", "choiceInteraction", false},
      {"qti-assessment-item", "assessmentItem", true},
      {"qti:qti-simple-choice", "simpleChoice", true},
      {"qti-value", "value", true},
      {"p", "p", false},
      {"m:math", "math", false},
      {"qti-", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElementName(c.raw), c.element) << c.raw;
    EXPECT_EQ(IsQti3Spelling(c.raw), c.qti3) << c.raw;
  }
}

// Hyphenated QTI attributes become camel case. Names that are already camel case, plain names,
// xml:lang, and data- and aria- attributes stay as they are.
TEST(Qti2NamesTest, AttributesOfTheTwoVersions) {
  EXPECT_EQ(AttributeName("response-identifier"), "responseIdentifier");
  EXPECT_EQ(AttributeName("max-choices"), "maxChoices");
  EXPECT_EQ(AttributeName("responseIdentifier"), "responseIdentifier");
  EXPECT_EQ(AttributeName("identifier"), "identifier");
  EXPECT_EQ(AttributeName("xml:lang"), "xml:lang");
  EXPECT_EQ(AttributeName("data-catalog-idref"), "data-catalog-idref");
  EXPECT_EQ(AttributeName("aria-label"), "aria-label");
}

}  // namespace
}  // namespace pellmark::qti2
