#ifndef PELLMARK_DOCUMENT_PAGE_BUILDERS_H_
#define PELLMARK_DOCUMENT_PAGE_BUILDERS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellmark {

class CPellmarkDoc;

// The item pages of the HTML view, built without a window so that the view
// only hands the returned text to its browser pane. Each builder sets the
// document's page mode for the page it returns. The ident of the item last
// previewed (currentItemIdent) is the view's to keep. Every page starts
// with PageHead and a line break.

// Page mode ItemList; the list of the document's items.
std::string BuildItemListPage(CPellmarkDoc& doc);

// Page mode ItemPreview; the form of the item `ident`.
std::string BuildItemPreviewPage(CPellmarkDoc& doc, const std::string& ident);

// Page mode ItemResult; the evaluation of the posted form against the item
// `currentItemIdent`. `postedData` is what the browser pane delivers: the
// form body followed by one terminating zero byte. The last byte is dropped
// whatever it is, so the pane must always append it.
std::string BuildItemResultPage(CPellmarkDoc& doc,
                                const std::vector<unsigned char>& postedData,
                                const std::string& currentItemIdent);
std::string BuildItemResultPage(CPellmarkDoc& doc, std::string_view postedData,
                                const std::string& currentItemIdent);

// The address fragment of the link that takes the whole test: a new draw
// alone, or with "-SEED" the draw of that seed again.
inline constexpr std::string_view kTakeTestFragment = "~take-test";

// Whether `fragment` (the text after "#") is a link that takes the test;
// `seed` is then the seed it names, or nullopt for a new draw.
bool IsTakeTestFragment(std::string_view fragment, std::optional<uint32_t>* seed);

// Page mode TestForm; the whole test drawn with `seed`, one Submit.
std::string BuildTestPage(CPellmarkDoc& doc, uint32_t seed);

// Page mode TestResult; the posted test scored, with a link that takes the
// test again the same way.
std::string BuildTestResultPage(CPellmarkDoc& doc, std::string_view postedData);

// The form body carried by posted data: every byte but the last; "" when
// there are fewer than two bytes.
std::string FormBodyOfPostedData(std::string_view postedData);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_PAGE_BUILDERS_H_
