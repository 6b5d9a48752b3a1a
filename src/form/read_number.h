#ifndef PELLMARK_FORM_READ_NUMBER_H_
#define PELLMARK_FORM_READ_NUMBER_H_

#include <optional>
#include <string_view>

namespace pellmark {

// Reads the longest prefix of `text` of the form: white space, sign, digits
// with an optional decimal point, exponent (e, E, d or D, sign, digits).
// Text without such a prefix reads as 0. Hexadecimal and named values
// (infinity, nan) are not numbers here. Does not depend on the C locale.
double ReadNumber(std::string_view text);

// The single-precision reading used by ordering comparisons of numeric
// answers: the same prefix rule, but only e and E introduce an exponent.
// Text without a numeric prefix reads as 0.
float ReadSingle(std::string_view text);

// The number that the whole of `text` spells, white space around it
// allowed: sign, digits with an optional decimal point, optional e/E
// exponent ("4", "4.0", "04", "+4", "4e0", ".5"). nullopt for anything else,
// an empty text included.
std::optional<double> ReadWholeNumber(std::string_view text);

}  // namespace pellmark

#endif  // PELLMARK_FORM_READ_NUMBER_H_
