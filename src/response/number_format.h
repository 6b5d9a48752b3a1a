#ifndef PELLMARK_RESPONSE_NUMBER_FORMAT_H_
#define PELLMARK_RESPONSE_NUMBER_FORMAT_H_

#include <string>

namespace pellmark {

// The written forms of outcome values. They are part of the result page, so
// they are the same on every platform and in every locale.

// Truncates toward zero and writes "%i". A value beyond the 32-bit range
// (infinities included) is written as the nearest 32-bit limit; not-a-number
// is written "nan".
std::string FormatTruncatedInt(double value);

// "%f": fixed notation, six decimals. Non-finite values: "inf", "-inf", "nan".
std::string FormatFixed(double value);

// "%G" with the exponent written as a sign and at least three digits
// (1.23457E+006). Non-finite values: "INF", "-INF", "NAN".
std::string FormatScientific(double value);

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_NUMBER_FORMAT_H_
