#include "lms/canvas_package.h"

#include <dirent.h>

#include <algorithm>
#include <set>

#include "common/folder_file.h"
#include "common/text_file.h"
#include "package/content_package.h"
#include "package/resource_kind.h"
#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr std::string_view kFileBase = "$IMS-CC-FILEBASE$";
constexpr std::string_view kWikiReference = "$WIKI_REFERENCE$";
constexpr std::string_view kObjectReference = "$CANVAS_OBJECT_REFERENCE$";
constexpr std::string_view kPagesFolder = "pages/";

constexpr const char* kFullCopyFolder = "non_cc_assessments";
constexpr std::string_view kFullCopySuffix = ".xml.qti";

std::vector<std::string> FullCopyNames(const std::string& root) {
  std::vector<std::string> names;
  DIR* folder = opendir((root + "/" + kFullCopyFolder).c_str());
  if (folder == nullptr) return names;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.size() > kFullCopySuffix.size() && name.ends_with(kFullCopySuffix))
      names.push_back(name);
  }
  closedir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

// The title of the bank or quiz at `href` inside `root`: the title
// attribute of its objectbank or assessment, else the bank_title field of
// its metadata; "" when neither.
std::string TitleOfQti(const std::string& root, const std::string& href) {
  std::string text, error;
  if (!ReadTextFileInFolder(root, href, &text, &error)) return "";
  XmlDocument qti;
  qti.Parse(std::move(text));
  for (const char* name : {"objectbank", "assessment"}) {
    const int element = qti.FindNext(name, -1);
    if (element == -1) continue;
    std::string title = qti.Attribute(element, "title");
    if (title.empty()) {
      for (int label = qti.FindDescendant(element, element, "fieldlabel"); label != -1;
           label = qti.FindDescendant(element, label, "fieldlabel")) {
        if (qti.ElementText(label) != "bank_title") continue;
        title = qti.ElementText(qti.FindSibling(label, "fieldentry"));
        break;
      }
    }
    // A tree label is plain text: the file's references are decoded.
    return DecodeTextReferences(title, TextUse::Markup, true);
  }
  return "";
}

}  // namespace

std::string CanvasPackageRule::ResolvePath(std::string_view relativePath) const {
  size_t start = 0;
  while (start <= relativePath.size()) {
    size_t end = relativePath.find('/', start);
    if (end == std::string_view::npos) end = relativePath.size();
    const std::string_view segment = relativePath.substr(start, end - start);
    const std::string_view rest =
        end < relativePath.size() ? relativePath.substr(end + 1) : std::string_view();
    if (segment == kFileBase) return "web_resources/" + std::string(rest);
    if (segment == kWikiReference && rest.starts_with(kPagesFolder) &&
        rest.size() > kPagesFolder.size()) {
      return "wiki_content/" + std::string(rest.substr(kPagesFolder.size())) + ".html";
    }
    if (segment == kObjectReference) {
      // "KIND/ID": the identifier is the object's, in the manifest too.
      const size_t slash = rest.find('/');
      if (slash != std::string_view::npos && slash > 0) {
        std::string_view identifier = rest.substr(slash + 1);
        identifier = identifier.substr(0, identifier.find('/'));
        if (!identifier.empty()) return std::string(identifier);
      }
    }
    start = end + 1;
  }
  return std::string(relativePath);
}


std::string CanvasPackageRule::FullQtiCopyHref(const std::string& root,
                                               const PackageResource& resource) const {
  if (resource.Identifier().empty() ||
      resource.Identifier().find('/') != std::string::npos)
    return "";
  const std::string href = std::string(kFullCopyFolder) + "/" +
                           resource.Identifier() + std::string(kFullCopySuffix);
  return FileOpensInFolder(root, href) ? href : "";
}

std::vector<UnlistedQtiFile> CanvasPackageRule::UnlistedQti(
    const std::string& root, const ContentPackage& package) const {
  // A quiz is what the manifest's type calls QTI; a bank's resource holds
  // QTI text too, but its full copy stays a bank of its own.
  std::set<std::string> quizzes;
  for (const PackageResource& resource : package.resources)
    if (ResourceKindOfType(resource.type) == KindQti) quizzes.insert(resource.Identifier());
  std::vector<UnlistedQtiFile> files;
  for (const std::string& name : FullCopyNames(root)) {
    const std::string identifier = name.substr(0, name.size() - kFullCopySuffix.size());
    if (quizzes.count(identifier) != 0) continue;
    const std::string href = std::string(kFullCopyFolder) + "/" + name;
    // The folder may be a link leading out of the package: its files are
    // read only where the viewer would read them.
    if (!FileOpensInFolder(root, href)) continue;
    std::string title = TitleOfQti(root, href);
    files.push_back({title.empty() ? name : title, href});
  }
  return files;
}

}  // namespace pellmark
