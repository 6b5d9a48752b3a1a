#ifndef PELLMARK_DOCUMENT_PAPER_BUILDER_H_
#define PELLMARK_DOCUMENT_PAPER_BUILDER_H_

#include <string>
#include <vector>

#include "pages/item_address.h"

namespace pellmark {

class CPellmarkDoc;

// A question paper ready to print, or why there is none.
struct BuiltPaper {
  std::string html;     // empty when `failure` says why
  std::string charset;  // the one the item pages are served in
  std::string failure;
};

// The question paper of the QTI text `doc` holds now (the open QTI file,
// or the package's quiz or bank shown last): `items`, or every item when
// empty; with each item's answer key under it when `withKey`. Fails when
// no QTI text is loaded, it has no items, or the key cannot be printed.
BuiltPaper BuildQuestionPaper(const CPellmarkDoc& doc, const std::vector<ItemAddress>& items,
                              bool withKey);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_PAPER_BUILDER_H_
