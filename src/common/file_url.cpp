#include "common/file_url.h"

namespace pellmark {

namespace {

bool IsUnreservedOrSlash(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

std::string& FileUrlPrefix() {
  static std::string prefix = "file://";
  return prefix;
}

}  // namespace

void SetFileUrlScheme(std::string_view scheme) {
  FileUrlPrefix() = std::string(scheme) + "://";
}

std::string FileUrlOfPath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = FileUrlPrefix();
  url.reserve(url.size() + path.size());
  for (char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreservedOrSlash(c)) {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

}  // namespace pellmark
