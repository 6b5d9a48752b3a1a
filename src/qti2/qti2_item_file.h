#ifndef PELLMARK_QTI2_QTI2_ITEM_FILE_H_
#define PELLMARK_QTI2_QTI2_ITEM_FILE_H_

#include <string_view>

#include "xml/xml_document.h"

namespace pellmark::qti2 {

// Whether an element named `rawName` (as the file writes it, any namespace
// prefix included) is the root of a QTI 2.x or 3.0 item: assessmentItem or
// qti-assessment-item.
bool IsItemRootName(std::string_view rawName);

// The root element of `qti` when it is a QTI 2.x or 3.0 item, else -1.
// Only the first element of the text counts: an item is a file of its own.
int ItemRootOf(const XmlDocument& qti);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_ITEM_FILE_H_
