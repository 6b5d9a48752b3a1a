#include "package/package_rule.h"

namespace pellmark {

std::string PackageRule::ResolvePath(std::string_view relativePath) const {
  return std::string(relativePath);
}

std::string PackageRule::FullQtiCopyHref(const std::string&, const PackageResource&) const {
  return "";
}

std::vector<UnlistedQtiFile> PackageRule::UnlistedQti(const std::string&,
                                                      const ContentPackage&) const {
  return {};
}

void PackageRule::ReadResource(const XmlDocument&, int, PackageResource*) const {}

std::string PackageRule::QtiTitle(const std::string&, const std::string&) const { return ""; }

std::string PackageRule::UnreadFormat(std::string_view) const { return ""; }

std::string PackageRule::WithReferencedItems(const std::string&, const std::string&,
                                             const std::string&) const {
  return "";
}

}  // namespace pellmark
