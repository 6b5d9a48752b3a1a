#ifndef PELLMARK_LMS_ITEM_METADATA_H_
#define PELLMARK_LMS_ITEM_METADATA_H_

#include <optional>
#include <string>
#include <string_view>

namespace pellmark {

class XmlDocument;

// The fieldentry of the first metadata field of `item` whose fieldlabel is
// `label` (qtimetadatafield, or qti_metadatafield as D2L writes it),
// without surrounding white space; "" when there is none.
std::string MetadataEntry(const XmlDocument& document, int item, std::string_view label);

// The number that the metadata field `label` holds, or else the element of
// that name inside the item's itemmetadata (as Blackboard writes its
// qmd_ values); nullopt when neither is there or it is no number.
std::optional<double> MetadataNumber(const XmlDocument& document, int item, std::string_view label);

}  // namespace pellmark

#endif  // PELLMARK_LMS_ITEM_METADATA_H_
