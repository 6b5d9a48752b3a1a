#include "package/cartridge_path.h"

namespace pellmark {

namespace {

constexpr std::string_view kFileBase = "$IMS-CC-FILEBASE$";
constexpr std::string_view kWikiReference = "$WIKI_REFERENCE$";
constexpr std::string_view kPagesFolder = "pages/";

}  // namespace

std::string ResolveCartridgePath(std::string_view relativePath) {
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
    start = end + 1;
  }
  return std::string(relativePath);
}

}  // namespace pellmark
