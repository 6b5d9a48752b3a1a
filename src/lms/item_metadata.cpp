#include "lms/item_metadata.h"

#include "common/white_space.h"
#include "xml/xml_document.h"

namespace pellmark {

std::string MetadataEntry(const XmlDocument& document, int item, std::string_view label) {
  // By its fieldlabel, so that D2L's qti_metadatafield reads like the
  // standard qtimetadatafield.
  for (int name = document.FindDescendant(item, item, "fieldlabel"); name != -1;
       name = document.FindDescendant(item, name, "fieldlabel")) {
    if (TrimWhiteSpace(document.ElementText(name)) != label) continue;
    const int entry = document.FindSibling(name, "fieldentry");
    return entry == -1 ? std::string() : TrimmedText(document.ElementText(entry));
  }
  return std::string();
}

}  // namespace pellmark
