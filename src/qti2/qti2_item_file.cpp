/*
 * Decides whether a parsed QTI file is a single item by looking only at its first element, in
 * either the 2.x or the 3.0 spelling.
 */
#include "qti2/qti2_item_file.h"

#include "qti2/qti2_names.h"

namespace pellmark::qti2 {

bool IsItemRootName(std::string_view rawName) {
  return ElementName(rawName) == "assessmentItem";
}

int ItemRootOf(const XmlDocument& qti) {
  for (int i = 0; i < qti.BlockCount(); ++i) {
    const int16_t kind = qti.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    return IsItemRootName(qti.ElementName(i)) ? i : -1;
  }
  return -1;
}

}  // namespace pellmark::qti2
