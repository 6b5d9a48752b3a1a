#include "report/local_reference.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "common/folder_file.h"
#include "common/percent_decoding.h"
#include "common/text_file.h"
#include "lms/lms_registry.h"

namespace pellmark {

namespace {

// The address without its "?" and "#" parts, "%XX" escapes decoded.
std::string DecodedAddress(std::string_view address) {
  return PercentDecoded(address.substr(0, address.find_first_of("?#")));
}

std::string Joined(const std::string& folder, const std::string& decoded) {
  if (!decoded.empty() && decoded[0] == '/') return decoded;
  return folder + "/" + decoded;
}

}  // namespace

std::string LocalPathOf(const std::string& folder, std::string_view address) {
  return Joined(folder, DecodedAddress(address));
}

std::string PackagePathOf(const std::string& root, const std::string& folder,
                          std::string_view address) {
  const std::string decoded = DecodedAddress(address);
  const std::string resolved = ResolvePackagePath(decoded);
  if (resolved != decoded) return root + "/" + resolved;
  return Joined(folder, decoded);
}

bool IsExistingFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsPackageFile(const std::string& root, const std::string& path) {
  std::string relative;
  return PathBelowFolder(root, path, &relative) && FileOpensInFolder(root, relative);
}

bool ReadPackageFile(const std::string& root, const std::string& path,
                     std::string* text, std::string* error) {
  std::string relative;
  if (!PathBelowFolder(root, path, &relative)) {
    text->clear();
    *error = "cannot read '" + path + "': " + std::strerror(ENOENT);
    return false;
  }
  return ReadTextFileInFolder(root, relative, text, error);
}

}  // namespace pellmark
