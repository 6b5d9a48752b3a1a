#ifndef PELLMARK_PACKAGE_QTI_RESOURCES_H_
#define PELLMARK_PACKAGE_QTI_RESOURCES_H_

#include <span>
#include <string>
#include <vector>

#include "package/content_package.h"
#include "package/package_rule.h"

namespace pellmark {

// Makes a QTI resource of every resource of `package` whose file (Href,
// relative to the package folder `root`) holds QTI text, whatever its
// type and extension say: LMSs keep quizzes in ".dat" files of their own
// types (Blackboard) and question libraries under "webcontent" (D2L). A
// QTI resource still without a title takes that of its text, else the one
// the first of `rules` gives. No kind is taken away.
void MarkQtiResources(const std::string& root, std::span<const PackageRule* const> rules,
                      ContentPackage* package);

// The package of a folder without a manifest whose files `hrefs`
// (relative to `root`) hold QTI text: no organizations, and one QTI
// resource per file, in the order given, titled as MarkQtiResources titles
// them or else by the file's name.
ContentPackage PackageOfQtiFiles(const std::string& root, const std::vector<std::string>& hrefs,
                                 std::span<const PackageRule* const> rules);

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_QTI_RESOURCES_H_
