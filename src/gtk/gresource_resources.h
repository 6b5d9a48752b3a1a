#ifndef PELLMARK_PLATFORM_GTK_GRESOURCE_RESOURCES_H_
#define PELLMARK_PLATFORM_GTK_GRESOURCE_RESOURCES_H_

#include <memory>

#include "platform/resources.h"

namespace pellmark {

// The resources compiled into the executable (res/pellmark.gresource.xml).
// Registers them with GIO on first use.
std::unique_ptr<Resources> CreateBuiltInResources();

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_GRESOURCE_RESOURCES_H_
