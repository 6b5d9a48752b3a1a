#include "lms/common_cartridge.h"

#include <algorithm>
#include <optional>

#include "common/white_space.h"
#include "lms/lms_scoring.h"
#include "response/read_number.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

constexpr std::string_view kFillInTheBlank = "cc.fib.v0p1";

std::string Trimmed(std::string_view text) { return std::string(TrimWhiteSpace(text)); }

bool Accepts(int varequal, const XmlDocument& document, const std::string& typed) {
  const std::string answer = Trimmed(document.ElementText(varequal));
  return document.Attribute(varequal, "case") == "Yes"
             ? Trimmed(typed) == answer
             : NormalisedAnswer(typed) == NormalisedAnswer(answer);
}

}  // namespace

std::string CommonCartridgeRule::QuestionType(const XmlDocument& document, int item) const {
  for (int label = document.FindDescendant(item, item, "fieldlabel"); label != -1;
       label = document.FindDescendant(item, label, "fieldlabel")) {
    if (Trimmed(document.ElementText(label)) != "cc_profile") continue;
    const int entry = document.FindSibling(label, "fieldentry");
    if (entry != -1 && Trimmed(document.ElementText(entry)) == kFillInTheBlank)
      return std::string(kFillInTheBlank);
    return std::string();
  }
  return std::string();
}

bool CommonCartridgeRule::Score(ResponseProcessor& processor, const std::string&) const {
  const XmlDocument& document = processor.Document();
  double best = 0;
  const int resprocessing = document.FindNext("resprocessing", -1);
  for (int rc = document.FindChild(resprocessing, "respcondition"); rc != -1;
       rc = document.FindSibling(rc, "respcondition")) {
    const int set = document.FindChild(rc, "setvar");
    const double points = set == -1 ? 0 : ReadNumber(document.ElementText(set));
    const int conditions = document.FindChild(rc, "conditionvar");
    for (int v = document.FindChild(conditions, "varequal"); v != -1;
         v = document.FindSibling(v, "varequal")) {
      const std::optional<std::string> typed =
          PostedValue(processor, document.Attribute(v, "respident"));
      if (typed && Accepts(v, document, *typed)) best = std::max(best, points);
    }
  }
  SetScore(processor, best);
  return true;
}

std::string CommonCartridgeRule::ScoredAsLine(const std::string&) const {
  return "Scored as Common Cartridge scores fill-in-the-blank";
}

}  // namespace pellmark
