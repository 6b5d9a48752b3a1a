#ifndef PELLMARK_PAGES_TEST_OUTLINE_H_
#define PELLMARK_PAGES_TEST_OUTLINE_H_

#include <string>
#include <string_view>

#include "xml/xml_document.h"

namespace pellmark {

// The item list of a file that holds an assessment: a link that takes
// the test (to "#" + `takeTestFragment`), then the assessment's sections
// as headings, indented by depth, each item linked under the section that
// holds it as the plain item list links it; items outside the assessment
// (a bank's) follow under a heading of their own.
std::string TestOutlineHtml(const XmlDocument& qti, bool utf8Page,
                            std::string_view takeTestFragment);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_TEST_OUTLINE_H_
