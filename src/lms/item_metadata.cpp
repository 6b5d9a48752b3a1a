#include "lms/item_metadata.h"

#include "common/white_space.h"
#include "xml/xml_document.h"

namespace pellmark {

std::string MetadataEntry(const XmlDocument& document, int item, std::string_view label) {
  for (int field = document.FindDescendant(item, item, "qtimetadatafield"); field != -1;
       field = document.FindDescendant(item, field, "qtimetadatafield")) {
    const int name = document.FindChild(field, "fieldlabel");
    if (name == -1 || TrimWhiteSpace(document.ElementText(name)) != label) continue;
    const int entry = document.FindChild(field, "fieldentry");
    return entry == -1 ? std::string() : std::string(TrimWhiteSpace(document.ElementText(entry)));
  }
  return std::string();
}

}  // namespace pellmark
