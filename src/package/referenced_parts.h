#ifndef PELLMARK_PACKAGE_REFERENCED_PARTS_H_
#define PELLMARK_PACKAGE_REFERENCED_PARTS_H_

#include <string>
#include <string_view>
#include <vector>

namespace pellmark {

// A test of a package may name, by ident, items and sections that another
// QTI resource of the package holds (a quiz drawing on a bank). Returns
// `text` (the QTI text of the package file `href`) with each itemref and
// sectionref whose linkrefid names no item or section of its own replaced
// by the item or section of that ident in one of the files `qtiHrefs`
// (package files below `root`, read inside it; the first 16 others at
// most, and only those in the text's own charset, as elements are copied
// as bytes). Each element goes in once; a reference to nothing stays as it
// is. "" when nothing was replaced.
std::string WithPartsOfOtherFiles(const std::string& root, const std::string& href,
                                  std::string_view text,
                                  const std::vector<std::string>& qtiHrefs);

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_REFERENCED_PARTS_H_
