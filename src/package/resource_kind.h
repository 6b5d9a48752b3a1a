#ifndef PELLMARK_PACKAGE_RESOURCE_KIND_H_
#define PELLMARK_PACKAGE_RESOURCE_KIND_H_

#include <string_view>

#include "package/node_kind.h"

namespace pellmark {

// The kind of a resource from its `type` attribute (KindWebContent to
// KindQti). Every comparison is exact and case-sensitive; an unknown or
// empty type is KindOtherResource.
NodeKind ResourceKindOfType(std::string_view type);

// The kind of a file from the extension of its href: KindHtmlFile,
// KindImageFile or KindOtherFile. The extension is everything from the
// last "." and must equal one of the known ones exactly.
NodeKind FileKindOfHref(std::string_view href);

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_RESOURCE_KIND_H_
