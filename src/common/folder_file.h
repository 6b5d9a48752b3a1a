#ifndef PELLMARK_COMMON_FOLDER_FILE_H_
#define PELLMARK_COMMON_FOLDER_FILE_H_

#include <string>
#include <string_view>

#include "common/unique_fd.h"

namespace pellmark {

// Opens the regular file at `relative` (a "/"-separated path) below
// `folder` for reading. Every step is resolved inside `folder`: a ".."
// step, an absolute path or a symbolic link that leads out of it fails,
// while a link that stays inside is followed. Only regular files open, so
// a pipe or a device can never block the reader. Returns the descriptor
// (close-on-exec), or none with errno set: ENOENT for a path that leads out
// of the folder, since from inside the folder no such file exists; EISDIR
// or EINVAL for something that is not a regular file.
UniqueFd OpenFileInFolder(const std::string& folder, std::string_view relative);

// Whether OpenFileInFolder opens `relative` below `folder`: a regular file
// reached without leaving the folder.
bool FileOpensInFolder(const std::string& folder, std::string_view relative);

// For tests: from now on OpenFileInFolder walks the steps one by one, as
// it does on a kernel without openat2, instead of asking the kernel to
// stay beneath the folder.
void ForceStepByStepFolderWalk(bool force);

// The path below `folder` that `path` names, when `path` lies in it
// ("/a/b" in "/a" gives "b"); nothing is resolved, ".." steps included.
// Returns false when `path` does not start with `folder` + "/".
bool PathBelowFolder(std::string_view folder, std::string_view path,
                     std::string* relative);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_FOLDER_FILE_H_
