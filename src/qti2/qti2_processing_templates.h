#ifndef PELLMARK_QTI2_QTI2_PROCESSING_TEMPLATES_H_
#define PELLMARK_QTI2_QTI2_PROCESSING_TEMPLATES_H_

#include <optional>
#include <string_view>

#include "qti2/qti2_node.h"

namespace pellmark::qti2 {

// The response processing of a standard template, built in so that items
// score offline: match_correct, map_response and map_response_point, and
// the Common Cartridge variants CC2_match, CC2_match_basic and
// CC2_map_response. `templateUrl` is the item's template or
// templateLocation attribute; the template is recognised by the last part
// of its path (".xml" or not, any host: the 2.x and 3.0 addresses differ).
// Nothing for any other address.
std::optional<Node> StandardTemplate(std::string_view templateUrl);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_PROCESSING_TEMPLATES_H_
