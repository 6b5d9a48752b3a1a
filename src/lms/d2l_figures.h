#ifndef PELLMARK_LMS_D2L_FIGURES_H_
#define PELLMARK_LMS_D2L_FIGURES_H_

#include <optional>
#include <string>
#include <string_view>

namespace pellmark {

// Numbers as D2L's Significant Figures questions take them: in scientific
// notation, a mantissa times a power of ten.

// A typed answer as a number: plain ("0.000141"), with an exponent
// ("1.41e-4") or written out ("1.41x10^-4", "1.41 × 10^-4", "1.41*10^-4");
// nullopt for anything else.
std::optional<double> ReadScientific(std::string_view typed);

// The significant figures of a typed answer's mantissa: its digits from
// the first that is not 0, trailing zeros counted only after a decimal
// point ("1.40e2" has 3, "140" has 2); 0 when it has none.
int SignificantFiguresOf(std::string_view typed);

// `value` rounded to `figures` significant figures (at least 1).
double RoundToFigures(double value, int figures);

// `value` written with `figures` significant figures (at least 1), as a
// candidate would type it: "2.14e2", "1.40e-4".
std::string FiguresAsTyped(double value, int figures);

// Half a unit of the last of `figures` significant figures of `value`,
// the tolerance D2L gives such an answer by default.
double HalfLastFigure(double value, int figures);

}  // namespace pellmark

#endif  // PELLMARK_LMS_D2L_FIGURES_H_
