#ifndef PELLMARK_QTI2_QTI2_RESPONSES_H_
#define PELLMARK_QTI2_QTI2_RESPONSES_H_

#include <map>
#include <string>
#include <vector>

namespace pellmark::qti2 {

// What a candidate gave for each response variable of a QTI 2.x or 3.0
// item, as the item page posts it: the variable's identifier, then each
// value in the standard's string form (an identifier; "x y" for a point;
// "A B" for a pair or directed pair; a number or a text as typed; a file
// name for an upload). A variable that was left unanswered is absent;
// the declaration's base type and cardinality say how the values are read.
using PostedResponses = std::map<std::string, std::vector<std::string>>;

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_RESPONSES_H_
