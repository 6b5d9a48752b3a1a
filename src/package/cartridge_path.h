#ifndef PELLMARK_PACKAGE_CARTRIDGE_PATH_H_
#define PELLMARK_PACKAGE_CARTRIDGE_PATH_H_

#include <string>
#include <string_view>

namespace pellmark {

// The file that a path of a Canvas cartridge names, relative to the package
// root. Canvas writes two placeholders into its texts and pages:
//   ".../$IMS-CC-FILEBASE$/REST"       -> "web_resources/REST"
//   ".../$WIKI_REFERENCE$/pages/SLUG"  -> "wiki_content/SLUG.html"
// (whatever stands before the placeholder, such as "../", is dropped).
// `relativePath` is "/"-separated and already percent-decoded, so the
// escaped form "%24IMS-CC-FILEBASE%24" arrives as the placeholder. Any
// other path comes back unchanged.
std::string ResolveCartridgePath(std::string_view relativePath);

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_CARTRIDGE_PATH_H_
