#include "common/resource_names.h"

namespace pellmark {

std::string ResourceUrl(std::string_view modulePath, std::string_view name) {
  std::string url(ResourceScheme);
  url += "://";
  url += modulePath;
  url += '/';
  url += name;
  return url;
}

}  // namespace pellmark
