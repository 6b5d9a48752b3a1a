#ifndef PELLMARK_PAGES_CARTRIDGE_RESOURCE_PAGE_H_
#define PELLMARK_PAGES_CARTRIDGE_RESOURCE_PAGE_H_

#include <string>
#include <string_view>

#include "common/host.h"

namespace pellmark {

// Whether a resource of type `type` is a Common Cartridge resource that is
// shown as a page built from its fields rather than as its raw XML: a
// discussion topic (imsdt_xmlv1p1), a web link (imswl_xmlv1p1), an LTI link
// (imsbasiclti_xmlv1p0) or a Canvas assignment (assignment_xmlv1p0).
bool HasCartridgeResourcePage(std::string_view type);

// The body of that page for the resource file's text `xml`:
//   topic:      its title, its HTML text, its attachments as links;
//   web link:   its title and its address as a link;
//   LTI link:   its title, launch address and description;
//   assignment: its title and instructions.
// Titles, plain fields and the text of links are decoded and escaped; HTML
// texts are decoded once and go in as HTML, their addresses as written.
// Link addresses go into their href as written, apostrophes escaped, so no
// value leaves its attribute. "" for another type.
// `host` hears the XML reader's debug box; null means DefaultHost().
std::string CartridgeResourcePage(std::string_view type, const std::string& xml,
                                  Host* host = nullptr);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_CARTRIDGE_RESOURCE_PAGE_H_
