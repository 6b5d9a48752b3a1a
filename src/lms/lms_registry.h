#ifndef PELLMARK_LMS_LMS_REGISTRY_H_
#define PELLMARK_LMS_LMS_REGISTRY_H_

#include <vector>

#include "response/item_rule.h"

namespace pellmark {

class XmlDocument;

// Every LMS rule, in the order they are asked.
const std::vector<const ItemRule*>& LmsRules();

// The first rule that recognises the item element `item` of `document`,
// with the question type it names; an empty RuledItem when none does.
RuledItem RecogniseLmsItem(const XmlDocument& document, int item);

}  // namespace pellmark

#endif  // PELLMARK_LMS_LMS_REGISTRY_H_
