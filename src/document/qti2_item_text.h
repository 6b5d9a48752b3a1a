#ifndef PELLMARK_DOCUMENT_QTI2_ITEM_TEXT_H_
#define PELLMARK_DOCUMENT_QTI2_ITEM_TEXT_H_

#include <string>
#include <string_view>

namespace pellmark {

// When the file `relative` below `folder` is a QTI 2.x or 3.0 item or test
// (by its root element), puts its whole text in `text`, line breaks kept, and
// returns true. Those files are plain XML, written with line breaks inside
// tags and between words, which the reading of QTI 1.2 texts would join.
// Nothing outside the folder is read.
bool ReadQti2ItemText(const std::string& folder, std::string_view relative,
                      std::string* text);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_QTI2_ITEM_TEXT_H_
