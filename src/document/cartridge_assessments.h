#ifndef PELLMARK_DOCUMENT_CARTRIDGE_ASSESSMENTS_H_
#define PELLMARK_DOCUMENT_CARTRIDGE_ASSESSMENTS_H_

#include <string>
#include <vector>

#include "package/content_package.h"

namespace pellmark {

// Canvas writes every quiz of a course twice: a Common Cartridge copy that
// leaves out Canvas's own question types (the QTI resource of the
// manifest), and the full copy "non_cc_assessments/IDENT.xml.qti", IDENT
// being the resource's identifier. Question banks exist only as such files.
inline constexpr const char* kFullCopyFolder = "non_cc_assessments";

// The href, relative to the package folder `root`, of the full copy of the
// QTI resource `resource`; "" when the package has none. Files are looked
// for as the viewer opens them (OpenFileInFolder): one reached through a
// link leading out of `root` is not the package's.
std::string FullQuizCopyHref(const std::string& root,
                             const PackageResource& resource);

// A QTI text of the full-copy folder that no QTI resource of the manifest
// stands for: a question bank, or a quiz the manifest leaves out.
struct CartridgeQtiFile {
  std::string title;  // the bank's or quiz's title, else the file name
  std::string href;   // relative to the package folder
  bool operator==(const CartridgeQtiFile&) const = default;
};

// Those files of the package in `root`, by file name. Empty for a package
// without the folder.
std::vector<CartridgeQtiFile> UnlistedCartridgeQti(const std::string& root,
                                                   const ContentPackage& package);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_CARTRIDGE_ASSESSMENTS_H_
