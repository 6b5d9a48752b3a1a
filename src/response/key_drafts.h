#ifndef PELLMARK_RESPONSE_KEY_DRAFTS_H_
#define PELLMARK_RESPONSE_KEY_DRAFTS_H_

#include <map>
#include <string>
#include <vector>

#include "response/item_rule.h"

namespace pellmark {

class ResponseProcessor;

// The answers an answer key tries, made from the literals of an item's
// conditions (answer_key.cpp scores them).

// An answer that meets the conditionvar (or any condition group) `group`:
// the values its comparisons ask for, a number inside its ranges, a point
// inside its areas; under a not, what the comparison refuses. Of an or,
// the first branch. Responses the group leaves open are left out.
KeyAnswer AnswerMeeting(const ResponseProcessor& processor, int group);

// Each response's literals in the respconditions of `resprocessing`, as
// single values to try: the compared texts and numbers, a number on each
// side of a bound, a point inside each area, the listed values of a
// varsubset; in document order, each once. A point is one value "x\ny".
std::map<std::string, std::vector<std::string>> LiteralsByResponse(
    const ResponseProcessor& processor, int resprocessing);

// The range that the ordering comparisons on `respident` which `number`
// meets narrow it to, in words ("at least 3 and less than 5"); "" when no
// such comparison holds.
std::string RangeHolding(const ResponseProcessor& processor, int resprocessing,
                         const std::string& respident, double number);

// The areas ("Rectangle 0,0,10,10") of the varinside conditions on
// `respident` that hold the point.
std::vector<std::string> AreasHolding(const ResponseProcessor& processor, int resprocessing,
                                      const std::string& respident, double x, double y);

// A number as an answer is typed: the shortest text that reads back as it.
std::string NumberAsTyped(double number);

// A point inside the area as varinside writes it ("x", "y"), or nothing
// when the area holds no point.
std::vector<std::string> PointInside(const std::string& areaType, const std::string& area);

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_KEY_DRAFTS_H_
