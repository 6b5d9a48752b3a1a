#ifndef PELLMARK_RESPONSE_PROCESSING_KIND_H_
#define PELLMARK_RESPONSE_PROCESSING_KIND_H_

#include <string_view>

namespace pellmark {

// The response processor's element kinds. They continue the renderer's
// ElementKind numbering, so no code here is below 30.
enum ProcessingKind : int {
  ProcessingAnd = 30,
  ProcessingConditionvar = 31,
  ProcessingDecvar = 32,
  ProcessingDurgt = 33,
  ProcessingDurgte = 34,
  ProcessingDurlt = 35,
  ProcessingDurlte = 36,
  ProcessingInterpretvar = 37,
  ProcessingOr = 38,
  ProcessingOther = 39,
  ProcessingOutcomes = 40,
  ProcessingRespcondition = 41,
  ProcessingSetvar = 42,
  ProcessingUnanswered = 43,
  ProcessingVarequal = 44,
  ProcessingVargt = 45,
  ProcessingVargte = 46,
  ProcessingVarinside = 47,
  ProcessingVarlt = 48,
  ProcessingVarlte = 49,
  ProcessingVarsubset = 50,
  ProcessingDisplayfeedback = 51,
  ProcessingItemprocExtension = 52,
  ProcessingRespcondExtension = 53,
  ProcessingVarExtension = 54,
  ProcessingNot = 55,
  ProcessingVarsubstring = 56,
  ProcessingDurequal = 57,
};

// The kind of the first keyword that begins with `name` (cut to its first
// 13 characters), or -1. Case-sensitive and prefix-based on purpose: item
// authors' shortened names ("var", "displayfeedback") must keep their old
// meaning, so "vargt" is 45 and "" is 30.
int ProcessingKindOf(std::string_view name);

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_PROCESSING_KIND_H_
