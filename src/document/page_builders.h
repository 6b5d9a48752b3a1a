#ifndef PELLMARK_DOCUMENT_PAGE_BUILDERS_H_
#define PELLMARK_DOCUMENT_PAGE_BUILDERS_H_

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

// The form body carried by posted data: every byte but the last; "" when
// there are fewer than two bytes.
std::string FormBodyOfPostedData(std::string_view postedData);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_PAGE_BUILDERS_H_
