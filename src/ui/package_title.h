#ifndef PELLMARK_UI_PACKAGE_TITLE_H_
#define PELLMARK_UI_PACKAGE_TITLE_H_

#include <string>

#include "package/content_package.h"

namespace pellmark {

// The course a package holds, as a person would name it: its first
// organization's title, else the title in its metadata (IMS metadata and
// LOM alike: "title" holding a "langstring" or a "string"); "" when
// neither says.
std::string PackageTitle(const ContentPackage& package);

}  // namespace pellmark

#endif  // PELLMARK_UI_PACKAGE_TITLE_H_
