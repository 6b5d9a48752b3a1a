#include "lms/blackboard_package.h"

#include "package/package_resource.h"
#include "package/qti_head.h"
#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

// Blackboard's resource types: assessment/x-bb-qti-test, course/x-bb-...
bool IsBlackboardType(std::string_view type) {
  const size_t slash = type.find('/');
  return slash != std::string_view::npos && type.substr(slash + 1).starts_with("x-bb-");
}

}  // namespace

void BlackboardPackageRule::ReadResource(const XmlDocument& manifest, int element,
                                         PackageResource* resource) const {
  // A manifest that names the file as every manifest does is read as such.
  // Learn 6 and 7 wrote the attribute without Blackboard's prefix.
  std::string file = manifest.Attribute(element, "bb:file");
  if (file.empty() && IsBlackboardType(resource->type)) file = manifest.Attribute(element, "file");
  if (!file.empty() && resource->href.empty() && resource->files.empty())
    resource->href = file;
  const std::string title = manifest.Attribute(element, "bb:title");
  if (!title.empty() && resource->title.empty())
    resource->title = DecodeTextReferences(title, TextUse::Markup, true);
}

std::string BlackboardPackageRule::UnreadFormat(std::string_view head) const {
  if (RootElementName(head) != "POOL") return "";
  return "This is a question pool in the POOL format of Blackboard 5 and 6, not QTI: "
         "Pellmark reads the QTI that Blackboard Learn exports.";
}

}  // namespace pellmark
