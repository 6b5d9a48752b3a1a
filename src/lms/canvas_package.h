#ifndef PELLMARK_LMS_CANVAS_PACKAGE_H_
#define PELLMARK_LMS_CANVAS_PACKAGE_H_

#include "package/package_rule.h"

namespace pellmark {

// Canvas course exports (Common Cartridges).
//
// Canvas writes three placeholders into its texts and pages:
//   ".../$IMS-CC-FILEBASE$/REST"       -> "web_resources/REST"
//   ".../$WIKI_REFERENCE$/pages/SLUG"  -> "wiki_content/SLUG.html"
//   ".../$CANVAS_OBJECT_REFERENCE$/KIND/ID" -> "ID"
// The last names an assignment, quiz, discussion topic or module of the
// course by the identifier its resource or item has in the manifest (its
// folder, when it has one, is named so too): the viewer shows that
// object's page.
// (whatever stands before the placeholder, such as "../", is dropped; the
// escaped form "%24IMS-CC-FILEBASE%24" arrives decoded as the placeholder).
//
// It writes every quiz of a course twice: a Common Cartridge copy that
// leaves out Canvas's own question types (the QTI resource of the
// manifest), and the full copy "non_cc_assessments/IDENT.xml.qti", IDENT
// being the resource's identifier. Question banks exist only as such files.
class CanvasPackageRule final : public PackageRule {
 public:
  std::string ResolvePath(std::string_view relativePath) const override;
  std::string FullQtiCopyHref(const std::string& root,
                              const PackageResource& resource) const override;
  std::vector<UnlistedQtiFile> UnlistedQti(const std::string& root,
                                           const ContentPackage& package) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_CANVAS_PACKAGE_H_
