#ifndef PELLMARK_UI_PAGE_FILE_SCOPE_H_
#define PELLMARK_UI_PAGE_FILE_SCOPE_H_

#include <string>

#include "document/pellmark_doc.h"
#include "platform/content_files.h"

namespace pellmark {

// The files that the pages of `document` may load, on `origin`
// (NewContentOrigin): the package's or the QTI file's folder (none when
// neither is loaded), and for a QTI file the pictures and media of the
// folder above it too. The window's pages and the printed ones alike.
ContentScope DocumentFileScope(const CPellmarkDoc& document, std::string origin);

}  // namespace pellmark

#endif  // PELLMARK_UI_PAGE_FILE_SCOPE_H_
