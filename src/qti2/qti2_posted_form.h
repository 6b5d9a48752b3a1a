#ifndef PELLMARK_QTI2_QTI2_POSTED_FORM_H_
#define PELLMARK_QTI2_QTI2_POSTED_FORM_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qti2/qti2_responses.h"

namespace pellmark::qti2 {

// The responses in the form-encoded body that a QTI 2.x or 3.0 item page
// posts, as its fields are named (qti2_body_writer.h): each
// "response:ID" field adds its value to response ID, in the order the
// body holds them; a "point-x:ID" field and the "point-y:ID" field after
// it add the point "x y". Empty values and half points are left out, so a
// response nobody answered is absent. Other fields (the item's address,
// the seed, the Submit button) are not responses.
PostedResponses ReadPostedForm(std::string_view body);

// Every field of a form body by name, names and values decoded, the
// values of one name in the order the body holds them (empty ones too).
using PostedFields = std::map<std::string, std::vector<std::string>>;
PostedFields ReadPostedFields(std::string_view body);

// The value of the first field named `fieldName` in a form body, decoded;
// "" when there is none.
std::string PostedField(std::string_view body, std::string_view fieldName);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_POSTED_FORM_H_
