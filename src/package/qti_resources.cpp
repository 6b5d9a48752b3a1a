#include "package/qti_resources.h"

#include "common/path_names.h"
#include "package/qti_head.h"

namespace pellmark {

namespace {

constexpr const char* kQtiType = "imsqti_xmlv1p2";

std::string TitleByRules(const std::string& root, const std::string& href,
                         std::span<const PackageRule* const> rules) {
  for (const PackageRule* rule : rules) {
    std::string title = rule->QtiTitle(root, href);
    if (!title.empty()) return title;
  }
  return "";
}

}  // namespace

void MarkQtiResources(const std::string& root, std::span<const PackageRule* const> rules,
                      ContentPackage* package) {
  for (PackageResource& resource : package->resources) {
    if (resource.Kind() == KindQti && !resource.title.empty()) continue;
    const std::string href = resource.Href();
    if (href.empty()) continue;
    const QtiHead head = QtiHeadOfFile(root, href);
    if (head.isQti) resource.kind = KindQti;
    if (resource.Kind() != KindQti || !resource.title.empty()) continue;
    resource.title = head.title.empty() ? TitleByRules(root, href, rules) : head.title;
  }
}

ContentPackage PackageOfQtiFiles(const std::string& root, const std::vector<std::string>& hrefs,
                                 std::span<const PackageRule* const> rules) {
  ContentPackage package;
  package.gap = ManifestGap::WholeManifest;
  for (const std::string& href : hrefs) {
    PackageResource resource;
    resource.identifier = href;
    resource.href = href;
    resource.type = kQtiType;
    resource.Classify();
    PackageFile file;
    file.href = href;
    resource.files.push_back(std::move(file));
    package.resources.push_back(std::move(resource));
  }
  MarkQtiResources(root, rules, &package);
  for (PackageResource& resource : package.resources)
    if (resource.title.empty()) resource.title = FileNameOf(resource.href);
  return package;
}

}  // namespace pellmark
