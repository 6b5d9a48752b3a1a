#ifndef PELLMARK_PAGES_QTI2_TEST_OUTLINE_H_
#define PELLMARK_PAGES_QTI2_TEST_OUTLINE_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "qti2/qti2_test_file.h"
#include "xml/xml_document.h"

namespace pellmark {

// The title of the item an item reference names, as plain text ("" when
// the item has none); nothing when its file is not in the package.
using TestItemTitle = std::function<std::optional<std::string>(const qti2::TestEntry&)>;

// The item list of a QTI 2.x or 3.0 test (root element `root`): with a
// `takeTestFragment`, a link that takes the test first; then its testParts
// and sections as headings, indented by depth, each item reference linked
// under the section that holds it as the plain item list links an item,
// labelled with the item's title (or its identifier). An item whose file
// is missing and a section kept in a file of its own say so.
std::string Qti2TestOutlineHtml(const XmlDocument& qti, int root, const TestItemTitle& titleOf,
                                 std::string_view takeTestFragment);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_QTI2_TEST_OUTLINE_H_
