#ifndef PELLMARK_REPORT_HTML_REFERENCES_H_
#define PELLMARK_REPORT_HTML_REFERENCES_H_

#include <string>
#include <string_view>
#include <vector>

namespace pellmark {

// An address that an HTML text refers to.
struct HtmlReference {
  std::string address;  // the attribute's value, its references decoded
  bool picture = false;  // the src of an img; otherwise an href
  bool operator==(const HtmlReference&) const = default;
};

// The src of every img tag and the href of every tag of `html`, in order.
// Attribute names compare without regard to letter case; values may be
// quoted either way or unquoted.
std::vector<HtmlReference> HtmlReferences(std::string_view html);

// Whether `address` names a file of the content rather than a place on
// the web, another scheme ("mailto:", "data:", ...) or a spot in the page.
bool IsLocalAddress(std::string_view address);

}  // namespace pellmark

#endif  // PELLMARK_REPORT_HTML_REFERENCES_H_
