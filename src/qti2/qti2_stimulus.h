#ifndef PELLMARK_QTI2_QTI2_STIMULUS_H_
#define PELLMARK_QTI2_QTI2_STIMULUS_H_

#include <string>

#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// The shared stimuli an item names (assessmentStimulusRef,
// qti-assessment-stimulus-ref), each shown as its file's stimulus body:
// read from the item's folder inside `files.root` only, and written as
// item bodies are (no script, no event attribute), its relative addresses
// resolved against its own folder, its style sheets linked. A stimulus
// whose file is missing or holds no stimulus says so. "" when the item
// names none. `root` is the item's root element in `item`.
std::string StimuliHtml(const XmlDocument& item, int root, const ItemFiles& files);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_STIMULUS_H_
