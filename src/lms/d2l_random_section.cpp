/*
 * Finds how many questions a D2L random section draws for each attempt. D2lSectionDrawCount
 * accepts only a section element that has its own qtimetadata and that CarriesD2lMarkup recognises
 * as D2L's. It then reads the fieldentry beside the qmd_numberofitems label.
 */
#include "lms/d2l_random_section.h"

#include <string>

#include "common/white_space.h"
#include "form/read_number.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr std::string_view kD2lPrefix = "d2l_2p0:";

// There are three tests: the prefix in the section's block text, the prefix in its
// sectionproc_extension, or a non-empty xmlns:d2l_2p0 on the first questestinterop element.
bool CarriesD2lMarkup(const XmlDocument& document, int section) {
  if (document.BlockText(section).find(kD2lPrefix) != std::string::npos) return true;
  const int extension = document.FindChild(section, "sectionproc_extension");
  if (extension != -1 && document.ElementXml(extension).find(kD2lPrefix) != std::string::npos)
    return true;
  const int root = document.FindNext("questestinterop", -1);
  return root != -1 && !TrimWhiteSpace(document.Attribute(root, "xmlns:d2l_2p0")).empty();
}

}  // namespace

std::optional<double> D2lSectionDrawCount(const XmlDocument& document, int section) {
  if (document.ElementName(section) != "section") return std::nullopt;
  // The section's own metadata only: the items it holds have theirs too.
  const int metadata = document.FindChild(section, "qtimetadata");
  if (metadata == -1 || !CarriesD2lMarkup(document, section)) return std::nullopt;
  // The search stays inside the metadata. The first qmd_numberofitems label decides: a missing
  // fieldentry or text that is not a whole number gives nullopt without looking further.
  for (int label = document.FindDescendant(metadata, metadata, "fieldlabel"); label != -1;
       label = document.FindDescendant(metadata, label, "fieldlabel")) {
    if (TrimWhiteSpace(document.ElementText(label)) != "qmd_numberofitems") continue;
    const int entry = document.FindSibling(label, "fieldentry");
    return entry == -1 ? std::nullopt : ReadWholeNumber(document.ElementText(entry));
  }
  return std::nullopt;
}

}  // namespace pellmark
