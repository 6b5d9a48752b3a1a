#ifndef PELLMARK_QTI2_QTI2_RESULT_PAGE_H_
#define PELLMARK_QTI2_QTI2_RESULT_PAGE_H_

#include <string>
#include <string_view>

#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// The middle of a QTI 2.x or 3.0 item's result page for a posted form
// body: the responses received, then every outcome variable as the item's
// processing left it, then a line for each construct it did not evaluate.
// The item is drawn again with the seed its preview posted, so a cloned
// item is scored with the values it showed. A response processing
// template the item names by a relative address is read from `files`.
std::string ItemResultHtml(const XmlDocument& xml, int root, std::string_view formBody,
                           const ItemFiles& files);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_RESULT_PAGE_H_
