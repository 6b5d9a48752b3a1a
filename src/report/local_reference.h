#ifndef PELLMARK_REPORT_LOCAL_REFERENCE_H_
#define PELLMARK_REPORT_LOCAL_REFERENCE_H_

#include <string>
#include <string_view>

namespace pellmark {

// The file a relative address in a page or manifest names, as a browser
// resolves it against a folder: the "?" and "#" parts dropped and "%XX"
// escapes decoded. `folder` has no trailing "/"; an address that begins
// with "/" is taken as it stands.
std::string LocalPathOf(const std::string& folder, std::string_view address);

// The file that `address`, found in a text or page of the folder `folder`
// inside the package folder `root`, names: as LocalPathOf, except that an
// address holding a Canvas placeholder ($IMS-CC-FILEBASE$,
// $WIKI_REFERENCE$/pages/...) resolves inside `root` (ResolvePackagePath).
std::string PackagePathOf(const std::string& root, const std::string& folder,
                          std::string_view address);

// Whether `path` is a regular file (links followed).
bool IsExistingFile(const std::string& path);

// Whether `path` is a file of the package folder `root` as the viewer opens
// it (OpenFileInFolder): a path elsewhere, or one whose ".." steps or
// symbolic links lead out of `root`, names no file of the package.
bool IsPackageFile(const std::string& root, const std::string& path);

// Reads the package file at `path` as ReadTextFileInFolder reads it below
// `root`; a path that lies outside fails as a missing file does, with the
// same one-line `error`.
bool ReadPackageFile(const std::string& root, const std::string& path,
                     std::string* text, std::string* error);

}  // namespace pellmark

#endif  // PELLMARK_REPORT_LOCAL_REFERENCE_H_
