#ifndef PELLMARK_DOCUMENT_DOC_CODES_H_
#define PELLMARK_DOCUMENT_DOC_CODES_H_

#include <cstdint>

namespace pellmark {

// What the document holds. A code above 16 means a content package.
enum DocKind : int32_t {
  NoContent = 0,
  QtiFile = 1,
  PackageInDirectory = 17,
  PackageInZip = 18,
};

// What the HTML view is to show.
enum PageMode : int32_t {
  NoPage = 0,
  Url = 1,                // the address in pageUrl
  BodyHtml = 2,           // pageHtml inside the standard page head
  FullHtml = 3,           // pageHtml as a complete page
  ItemListRequested = 4,  // a QTI text was just parsed
  ItemList = 5,
  ItemPreview = 6,
  ItemResult = 7,
  TestForm = 8,    // a whole test to take
  TestResult = 9,  // a whole test scored
  ItemPreviewRequested = 10,  // a QTI text was just parsed to show one item
};

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_DOC_CODES_H_
