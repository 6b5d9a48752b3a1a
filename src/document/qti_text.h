#ifndef PELLMARK_DOCUMENT_QTI_TEXT_H_
#define PELLMARK_DOCUMENT_QTI_TEXT_H_

#include "xml/xml_document.h"

namespace pellmark {

// Whether `qti` is QTI text the viewer lists: it holds a questestinterop
// element anywhere, or its first element is an item, objectbank, section or
// assessment (LMSs export single questions and banks without the wrapper).
// Names compare exactly, prefix included.
bool IsQtiText(const XmlDocument& qti);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_QTI_TEXT_H_
