#ifndef PELLMARK_QTI2_QTI2_RESULT_PAGE_H_
#define PELLMARK_QTI2_QTI2_RESULT_PAGE_H_

#include <string>
#include <string_view>

#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// The middle of a QTI 2.x or 3.0 item's result page for a posted form
// body: the responses received, then every outcome variable as the item's
// processing left it, then a line for each construct it did not evaluate;
// below them the item again, its fields as posted, its printed variables,
// template blocks and feedback as the outcomes say. The item is drawn
// again with the seed its preview posted, so a cloned item is scored with
// the values it showed. A response processing template the item names by
// a relative address is read from `files`; `baseLocation` goes before
// the item's relative addresses.
//
// An adaptive item that is not yet completed is shown as a form to answer
// again: hidden fields carry the attempt's number and outcomes to the
// next post, where they are read again as the item declares them (what
// the declarations cannot hold is dropped). A non-adaptive item, or a
// completed one, shows its fields disabled.
std::string ItemResultHtml(const XmlDocument& xml, int root,
                           std::string_view formBody, const ItemFiles& files,
                           std::string_view baseLocation = "");

// The hidden field that carries the number of the attempt just made.
inline constexpr std::string_view kAttemptField = "attempt";
// The prefix of the hidden fields that carry an outcome's values.
inline constexpr std::string_view kOutcomeFieldPrefix = "outcome:";

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_RESULT_PAGE_H_
