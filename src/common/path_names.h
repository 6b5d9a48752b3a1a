#ifndef PELLMARK_COMMON_PATH_NAMES_H_
#define PELLMARK_COMMON_PATH_NAMES_H_

#include <string>
#include <string_view>

namespace pellmark {

// Everything after the last "." of the file name that ends `path`,
// lower-cased (ASCII letters only); "" when the name has no ".". A dot in
// a folder name is no extension: "/a.b/c" gives "".
std::string LowerCaseExtension(std::string_view path);

// Everything before the last "/"; "" when there is none.
std::string FolderOf(std::string_view path);

// Everything after the last "/": the name a window caption shows.
std::string FileNameOf(std::string_view path);

// `path` made absolute against the working directory, without resolving
// links or "..". Unchanged when already absolute or when the working
// directory cannot be read.
std::string AbsolutePath(const std::string& path);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_PATH_NAMES_H_
