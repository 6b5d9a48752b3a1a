#include "lms/item_metadata.h"

#include "common/white_space.h"
#include "form/read_number.h"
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

std::optional<double> MetadataNumber(const XmlDocument& document, int item,
                                     std::string_view label) {
  std::string text = MetadataEntry(document, item, label);
  if (text.empty()) {
    const int metadata = document.FindChild(item, "itemmetadata");
    const int element = metadata == -1 ? -1 : document.FindDescendant(metadata, metadata, label);
    if (element != -1) text = document.ElementText(element);
  }
  return ReadWholeNumber(text);
}

}  // namespace pellmark
