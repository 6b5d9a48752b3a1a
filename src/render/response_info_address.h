#ifndef PELLMARK_RENDER_RESPONSE_INFO_ADDRESS_H_
#define PELLMARK_RENDER_RESPONSE_INFO_ADDRESS_H_

#include <string>
#include <string_view>

namespace pellmark {

// Scheme and host, without a trailing "/", of the web page that explains a
// response type the renderer cannot show; "/QTI/respview.php?name=" and the
// type string follow it in the notice's link. Process-wide; set it from the
// user-interface thread only.
inline constexpr std::string_view kDefaultResponseInfoAddress =
    "https://www.pellmark.org";

const std::string& ResponseInfoAddress();
void SetResponseInfoAddress(std::string_view address);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_RESPONSE_INFO_ADDRESS_H_
