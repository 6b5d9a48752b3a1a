#ifndef PELLMARK_QTI2_QTI2_PRINTED_VARIABLE_H_
#define PELLMARK_QTI2_QTI2_PRINTED_VARIABLE_H_

#include <optional>
#include <string>
#include <string_view>

#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_tree.h"

namespace pellmark::qti2 {

// The text, as page HTML, that a printedVariable element shows of the
// variable it names in `variables`: "" for NULL or an unknown variable;
// a number through the element's printf-like `format` (one conversion of
// d i u o x X f F e E g G s, with flags, width and precision; a format
// that is not one gives the plain value), an integer in `base` when no
// format is set, exponents written as x10 powers when `powerForm` is
// true; one member of an ordered container by `index` (from 1); one field
// of a record by `field`; otherwise every member, `delimiter` (";")
// between them and, for a record, `mappingIndicator` ("=") between a
// field's name and value. `base` and `index` may name a variable in braces.
std::string PrintedVariableHtml(const BodyNode& element,
                                const ItemResult& variables);

// `value` through a printf-like `format` as above; nothing when `format`
// is not one such conversion.
std::optional<std::string> FormattedNumber(std::string_view format,
                                           const Atom& value);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_PRINTED_VARIABLE_H_
