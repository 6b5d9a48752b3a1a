#include "lms/common_cartridge.h"

#include "lms/item_metadata.h"
#include "lms/question_type_table.h"
#include "response/processing_kind.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

constexpr std::string_view kFillInTheBlank = "fill-in-the-blank";

// Whether `conditionvar` lists answers for one response: two or more
// varequal children, all naming the same respident, and nothing else.
bool IsAnswerList(const XmlDocument& document, int conditionvar) {
  int count = 0;
  std::string respident;
  for (int child = document.FindChild(conditionvar, ""); child != -1;
       child = document.FindSibling(child, "")) {
    if (document.ElementName(child) != "varequal") return false;
    const std::string names = document.Attribute(child, "respident");
    if (count++ == 0) respident = names;
    else if (names != respident) return false;
  }
  return count >= 2;
}

// Where a condition lists several answers for one blank, any one of them
// is right; everywhere else conditions read as written.
bool ScoreAnyListedAnswer(ResponseProcessor& processor) {
  const XmlDocument& document = processor.Document();
  processor.RunResprocessing([&document](int conditionvar) {
    return IsAnswerList(document, conditionvar) ? ProcessingOr : ProcessingAnd;
  });
  return true;
}

constexpr QuestionTypeRow kCartridgeTypes[] = {
    {.name = kFillInTheBlank, .score = ScoreAnyListedAnswer,
     .scoredAs = "Scored as Common Cartridge scores fill-in-the-blank: any one of the listed "
                 "answers is right"},
};

}  // namespace

CommonCartridgeRule::CommonCartridgeRule() : TabledItemRule(kCartridgeTypes) {}

std::string CommonCartridgeRule::QuestionType(const XmlDocument& document, int item) const {
  const std::string profile = MetadataEntry(document, item, "cc_profile");
  return profile.starts_with("cc.fib") ? std::string(kFillInTheBlank) : std::string();
}

}  // namespace pellmark
