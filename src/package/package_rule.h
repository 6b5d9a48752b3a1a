#ifndef PELLMARK_PACKAGE_PACKAGE_RULE_H_
#define PELLMARK_PACKAGE_PACKAGE_RULE_H_

#include <string>
#include <string_view>
#include <vector>

namespace pellmark {

class ContentPackage;
class PackageResource;
class XmlDocument;

// A QTI text of a package that no resource of its manifest stands for: a
// question bank, or a quiz the manifest leaves out.
struct UnlistedQtiFile {
  std::string title;  // the bank's or quiz's title, else the file name
  std::string href;   // relative to the package folder
  bool operator==(const UnlistedQtiFile&) const = default;
};

// How one LMS shapes the packages it exports beyond what the manifest
// says: placeholders in the paths of its pages, copies of its quizzes,
// banks kept outside the manifest. One subclass per LMS, in src/lms, listed
// in its registry; the document, the report and the file server ask the
// registry, never an LMS by name. Every answer defaults to "nothing more
// than the manifest says".
class PackageRule {
 public:
  virtual ~PackageRule() = default;

  // The file that `relativePath` (relative to the package root,
  // "/"-separated, percent-decoded) names when the LMS wrote a placeholder
  // into it; the path itself otherwise.
  virtual std::string ResolvePath(std::string_view relativePath) const;

  // The href, relative to the package folder `root`, of a fuller copy of
  // the QTI resource `resource` than the one the manifest names; "" when
  // there is none.
  virtual std::string FullQtiCopyHref(const std::string& root,
                                      const PackageResource& resource) const;

  // The package's QTI texts that its manifest leaves out, in the order
  // they are shown.
  virtual std::vector<UnlistedQtiFile> UnlistedQti(const std::string& root,
                                                   const ContentPackage& package) const;

  // Reads what the LMS writes into the manifest's resource element
  // `element` beyond the attributes every manifest has: the file the
  // resource stands for, its title. Called once the resource has read its
  // own attributes and children.
  virtual void ReadResource(const XmlDocument& manifest, int element,
                            PackageResource* resource) const;

  // The title the LMS gives the QTI text `href` (relative to the package
  // folder `root`) beside the text itself, when the text names none; "".
  virtual std::string QtiTitle(const std::string& root, const std::string& href) const;

  // The QTI text `text` of the file `href` (relative to the package folder
  // `root`) with the items that it references in other files of the
  // package written in place of the references; "" when it references
  // none this LMS's way.
  // When the text that starts with `head` is in the LMS's own question
  // format, which this viewer does not read, one sentence that says so;
  // "" otherwise.
  virtual std::string UnreadFormat(std::string_view head) const;

  virtual std::string WithReferencedItems(const std::string& root, const std::string& href,
                                          const std::string& text) const;
};

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_PACKAGE_RULE_H_
