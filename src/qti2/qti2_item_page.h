#ifndef PELLMARK_QTI2_QTI2_ITEM_PAGE_H_
#define PELLMARK_QTI2_QTI2_ITEM_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "qti2/qti2_page_state.h"
#include "qti2/qti2_responses.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// The name of the hidden field that carries the page's shuffle seed.
inline constexpr std::string_view kSeedField = "seed";

// The preview of the QTI 2.x or 3.0 item whose root element is block
// `root` of `xml`: the built-in style sheet of the shared QTI classes,
// the item's own style sheets, the seed the shuffled lists were drawn
// with (in a hidden field, so that the same order can be drawn again),
// the title and the item body as a form. Template variables are drawn
// with the same seed, for the printed variables and template blocks. `baseLocation` ends in "/" and
// goes before the item's relative addresses.
std::string PreviewItemHtml(const XmlDocument& xml, int root,
                            std::string_view baseLocation, uint32_t seed);

// The item as the preview writes it, showing `state`: its variables in
// printed variables and template and feedback elements, the posted fields
// filled in.
std::string ItemHtml(const XmlDocument& xml, int root, std::string_view baseLocation,
                     uint32_t seed, const PageState& state);

// The responses an item page posted, one line per response with its
// values, for a result page until the item's processing runs.
std::string ResponsesReceivedHtml(const PostedResponses& responses);

// The style sheet that gives the QTI 3.0 shared classes (qti-layout-...,
// qti-visually-hidden, qti-align-..., ...) and the interactions their look.
std::string_view SharedStyleSheet();

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_ITEM_PAGE_H_
