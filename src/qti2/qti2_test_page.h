#ifndef PELLMARK_QTI2_QTI2_TEST_PAGE_H_
#define PELLMARK_QTI2_QTI2_TEST_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// The name of the hidden field that carries the seed a test was drawn with.
inline constexpr std::string_view kTestSeedField = "testseed";

// The middle of the page of a whole QTI 2.x or 3.0 test (root element
// `root` of `test`, kept in `files.folder`) drawn with `seed`
// (PlanQti2Test): the seed in a hidden field, and shown when the test
// draws at random; then each part and section as a heading and each item
// as "Question N" with its shared stimuli and its form, read from its file
// inside `files.root`. The fields of question N carry the prefix "qN-", so
// that answers to different questions never share a name.
std::string Qti2TestFormHtml(const XmlDocument& test, int root, const ItemFiles& files,
                             uint32_t seed);

// The result of a posted test body drawn with `seed`: each question's
// result as its own page shows it, then the test's outcomes as its
// outcome processing sets them from the items' results.
std::string Qti2TestResultHtml(const XmlDocument& test, int root, const ItemFiles& files,
                               uint32_t seed, std::string_view formBody);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TEST_PAGE_H_
