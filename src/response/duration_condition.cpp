// The duration conditions: how long the answer took, in seconds, as the
// item page measured it.

#include <optional>
#include <string>

#include "form/form_text.h"
#include "form/read_number.h"
#include "render/response_timer.h"
#include "response/processing_kind.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

bool Holds(int kind, double seconds, double limit) {
  switch (kind) {
    case ProcessingDurlt: return seconds < limit;
    case ProcessingDurlte: return seconds <= limit;
    case ProcessingDurgt: return seconds > limit;
    case ProcessingDurgte: return seconds >= limit;
    default: return seconds == limit;
  }
}

}  // namespace

bool ResponseProcessor::EvaluateDuration(int condition, int kind) {
  const std::string name = EscapeHtml(document.ElementName(condition));
  // The page measures the whole item, so every response of it shares the
  // one time; respident and index choose nothing further.
  const std::optional<double> seconds = ReadWholeNumber(Lookup(ResponseSecondsField(itemPrefix)));
  if (!seconds || *seconds < 0) {
    AddNote("The response time is unknown (the page did not send it), so " + name +
            " counts as not met.");
    return false;
  }
  const std::optional<double> limit = ReadWholeNumber(ConditionText(condition));
  if (!limit) {
    AddNote("The " + name + " condition gives no number of seconds and counts as not met.");
    return false;
  }
  return Holds(kind, *seconds, *limit);
}

}  // namespace pellmark
