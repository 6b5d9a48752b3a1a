#include "response/processing_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace pellmark {
namespace {

TEST(ProcessingKindOfTest, KeywordsPrefixesAndCuts) {
  struct Case {
    const char* name;
    std::string input;
    int expected;
  };
  const Case cases[] = {
      {"first entry", "and", ProcessingAnd},
      {"not", "not", ProcessingNot},
      {"varsubstring", "varsubstring", ProcessingVarsubstring},
      {"last entry", "durequal", ProcessingDurequal},
      {"dur alone keeps its earlier keyword", "dur", ProcessingDurgt},
      {"shorter prefix keeps its earlier keyword", "varsubs", ProcessingVarsubset},
      {"middle entry", "respcondition", ProcessingRespcondition},
      {"exact name wins over longer keyword", "vargt", ProcessingVargt},
      {"longer keyword", "vargte", ProcessingVargte},
      {"bare prefix picks first keyword", "var", ProcessingVarequal},
      {"empty name picks first entry", "", ProcessingAnd},
      {"long name cut to 13", "displayfeedback", ProcessingDisplayfeedback},
      {"itemproc_extension", "itemproc_extension", ProcessingItemprocExtension},
      {"respcond_extension", "respcond_extension", ProcessingRespcondExtension},
      {"var_extension", "var_extension", ProcessingVarExtension},
      {"14th character ignored", "respconditionX", ProcessingRespcondition},
      {"case-sensitive", "And", -1},
      {"namespace prefix", "qti:and", -1},
      {"unknown", "presentation", -1},
      {"prefix of a cut keyword", "item", ProcessingItemprocExtension},
      {"keyword plus suffix", "andx", -1},
      {"padding is not a keyword start", " and", -1},
      {"star in the name", "and*or", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProcessingKindOf(c.input), c.expected) << c.input;
  }
}

}  // namespace
}  // namespace pellmark
