#ifndef PELLMARK_COMMON_ISO_DURATION_H_
#define PELLMARK_COMMON_ISO_DURATION_H_

#include <optional>
#include <string_view>

namespace pellmark {

// Seconds from an ISO 8601 / XML Schema duration ("PT1M30S", "P1DT2H",
// "P0Y0M0DT0H30M0S", "-PT5S"); years and months count as 365 and 30 days.
// Nothing for any other text.
std::optional<double> ReadIsoDuration(std::string_view text);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_ISO_DURATION_H_
