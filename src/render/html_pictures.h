#ifndef PELLMARK_RENDER_HTML_PICTURES_H_
#define PELLMARK_RENDER_HTML_PICTURES_H_

#include <string>
#include <string_view>

namespace pellmark {

// `html` with `baseLocation` written before the src of every img and
// iframe tag whose address is relative ("pic.gif", "../images/pic.gif"),
// so that pictures and frames of an HTML item text come from the item's
// folder, as matimage pictures do, rather than from the page's own address. Addresses with a scheme
// ("http:", "data:"), absolute paths and "#" stay as they are; everything
// else is copied unchanged. The base is written with its quotes escaped,
// and into an unquoted src with its white space and ">" as "%XX", so it
// cannot leave the attribute. An empty base changes nothing.
std::string PointPicturesAt(std::string_view html, std::string_view baseLocation);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_HTML_PICTURES_H_
