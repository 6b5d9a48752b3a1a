#include "platform/content_files.h"

#include <glib.h>

#include <cerrno>
#include <optional>
#include <random>

#include "common/folder_file.h"
#include "common/path_names.h"
#include "lms/lms_registry.h"

namespace pellmark {

namespace {

constexpr std::string_view kFileScheme = "file:";

// The path part of `address` as GLib splits it with `flags`; nothing when
// GLib finds the address malformed.
std::optional<std::string> PathOfAddress(const std::string& address, GUriFlags flags) {
  char* path = nullptr;
  if (!g_uri_split(address.c_str(), flags, nullptr, nullptr, nullptr, nullptr, &path, nullptr,
                   nullptr, nullptr)) {
    return std::nullopt;
  }
  std::string text(path);
  g_free(path);
  return text;
}

}  // namespace

std::string NewContentOrigin() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string origin;
  for (int i = 0; i < 4; ++i) {
    const unsigned bits = source();
    for (int shift = 0; shift < 32; shift += 4) origin += kHex[(bits >> shift) & 0xF];
  }
  return origin;
}

std::string ContentAddressOf(std::string_view address, std::string_view origin) {
  const std::string prefix = std::string(kFileScheme) + "//";
  if (!address.starts_with(prefix)) return std::string(address);
  std::string_view rest = address.substr(prefix.size());
  // "file://host/x" names no local file: it keeps a host of its own, which
  // nothing serves.
  if (!rest.empty() && rest.front() != '/') return std::string(ContentScheme) + "://" + std::string(rest);
  return std::string(ContentScheme) + "://" + std::string(origin) + std::string(rest);
}

std::string FileAddressOf(std::string_view address) {
  const std::string prefix = std::string(ContentScheme) + "://";
  if (!address.starts_with(prefix)) return std::string(address);
  std::string_view rest = address.substr(prefix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return std::string(kFileScheme) + "//" + std::string(rest);
  return std::string(kFileScheme) + "//" + std::string(rest.substr(slash));
}

std::string ContentHostOf(std::string_view address) {
  const std::string prefix = std::string(ContentScheme) + "://";
  if (!address.starts_with(prefix)) return "";
  std::string_view rest = address.substr(prefix.size());
  return std::string(rest.substr(0, rest.find_first_of("/?#")));
}

std::string ContentPathOf(std::string_view address) {
  const std::string prefix = std::string(ContentScheme) + "://";
  if (!address.starts_with(prefix)) return "";
  const std::string text(address);
  // The relaxed parse leaves a "%" that starts no escape as it is, as the
  // browser does, but gives up on a name that is not UTF-8; such a path is
  // decoded byte by byte instead. An escaped NUL fails both, since it
  // would cut the path short when it reaches the system.
  if (std::optional<std::string> path = PathOfAddress(text, G_URI_FLAGS_PARSE_RELAXED)) {
    return *path;
  }
  const std::optional<std::string> encoded =
      PathOfAddress(text, static_cast<GUriFlags>(G_URI_FLAGS_PARSE_RELAXED | G_URI_FLAGS_ENCODED_PATH));
  if (!encoded) return "";
  char* decoded = g_uri_unescape_string(encoded->c_str(), nullptr);
  if (decoded == nullptr) return "";
  std::string path(decoded);
  g_free(decoded);
  return path;
}

std::string ContentTypeOf(std::string_view name) {
  struct Type {
    std::string_view extension;
    std::string_view type;
  };
  static constexpr Type kTypes[] = {
      {"html", "text/html"},        {"htm", "text/html"},
      {"xhtml", "text/html"},       {"xht", "text/html"},
      {"shtml", "text/html"},       {"css", "text/css"},
      {"js", "text/javascript"},    {"mjs", "text/javascript"},
      {"json", "application/json"}, {"xml", "text/xml"},
      {"txt", "text/plain"},        {"pdf", "application/pdf"},
      {"gif", "image/gif"},         {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},       {"jpe", "image/jpeg"},
      {"png", "image/png"},         {"svg", "image/svg+xml"},
      {"webp", "image/webp"},       {"bmp", "image/bmp"},
      {"ico", "image/x-icon"},      {"tif", "image/tiff"},
      {"tiff", "image/tiff"},       {"avif", "image/avif"},
      {"mp3", "audio/mpeg"},        {"wav", "audio/wav"},
      {"ogg", "audio/ogg"},         {"oga", "audio/ogg"},
      {"m4a", "audio/mp4"},         {"mp4", "video/mp4"},
      {"m4v", "video/mp4"},         {"webm", "video/webm"},
      {"ogv", "video/ogg"},         {"woff", "font/woff"},
      {"woff2", "font/woff2"},      {"ttf", "font/ttf"},
      {"otf", "font/otf"},
  };
  const std::string extension = LowerCaseExtension(name);
  for (const Type& type : kTypes) {
    if (extension == type.extension) return std::string(type.type);
  }
  return "application/octet-stream";
}

bool IsMediaType(std::string_view type) {
  // SVG pictures may carry scripts and show as pages of their own.
  if (type == "image/svg+xml") return false;
  return type.starts_with("image/") || type.starts_with("audio/") ||
         type.starts_with("video/") || type.starts_with("font/") || type == "text/css";
}

namespace {

// What a page may show as a picture: media, and SVG, which is served
// sandboxed where it is no page of the document.
bool ShowsAsPicture(std::string_view type) {
  return IsMediaType(type) || type == "image/svg+xml";
}

}  // namespace

std::string OriginAddressFor(const ContentScope& scope, std::string_view address) {
  const std::string prefix = std::string(ContentScheme) + ":///";
  if (scope.origin.empty() || !address.starts_with(prefix)) return "";
  const std::string path = ContentPathOf(address);
  const std::string type = ContentTypeOf(path);
  if (ShowsAsPicture(type)) return "";
  std::string relative;
  if (!PathBelowFolder(scope.folder, path, &relative)) return "";
  return std::string(ContentScheme) + "://" + scope.origin + std::string(address.substr(prefix.size() - 1));
}

ServedFile OpenContentFile(const ContentScope& scope, std::string_view address) {
  ServedFile served;
  const std::string host = ContentHostOf(address);
  const std::string path = ContentPathOf(address);
  std::string type = ContentTypeOf(path);
  // Addresses without a host are the ones the viewer writes into its item
  // pages: they show pictures and nothing a page could run.
  const bool onOrigin = !scope.origin.empty() && host == scope.origin;
  const bool svg = type == "image/svg+xml";
  std::string relative;
  if (!onOrigin && !host.empty()) {
    errno = ENOENT;
  } else if ((onOrigin || ShowsAsPicture(type)) &&
             PathBelowFolder(scope.folder, path, &relative)) {
    // An LMS's pages and items may name the package's files through
    // placeholders (Canvas does).
    const std::string resolved = ResolvePackagePath(relative);
    served.fd = OpenFileInFolder(scope.folder, resolved);
    served.sandboxed = svg && !onOrigin;
    // A placeholder's file may have another extension than the address
    // ("$WIKI_REFERENCE$/pages/intro" is "wiki_content/intro.html").
    if (onOrigin && resolved != relative) type = ContentTypeOf(resolved);
  } else if (ShowsAsPicture(type) && PathBelowFolder(scope.mediaFolder, path, &relative)) {
    served.fd = OpenFileInFolder(scope.mediaFolder, relative);
    served.sandboxed = svg;
  } else {
    errno = ENOENT;
  }
  if (!served.fd.valid()) {
    served.error = errno;
    return served;
  }
  served.type = type;
  return served;
}

}  // namespace pellmark
