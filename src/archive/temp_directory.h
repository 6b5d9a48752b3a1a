#ifndef PELLMARK_ARCHIVE_TEMP_DIRECTORY_H_
#define PELLMARK_ARCHIVE_TEMP_DIRECTORY_H_

#include <string>

#include "common/status.h"

namespace pellmark {

// The system's temporary folder: $TMPDIR when it is set and not empty,
// otherwise "/tmp". Never ends in "/" (unless it is "/").
std::string TemporaryFolder();

// Makes a new, uniquely named directory in the temporary folder, readable
// only by this user (mode 0700): "imscp", this process's id, "-" and six
// characters, so that a later run can tell whose it was. On success sets
// `path` to it; on failure leaves `path` alone and returns the system's
// reason, with the temporary folder named.
Status MakeTemporaryDirectory(std::string* path);

// Removes the directories that MakeTemporaryDirectory made in the
// temporary folder for this user in processes that are no longer running
// (a viewer that was killed or crashed). A running process's directory is
// never touched, nor anything that is not this user's own real directory.
// Returns how many were removed.
int RemoveAbandonedTemporaryDirectories();

// Removes every directory that MakeTemporaryDirectory made in this process,
// for a program ending without its usual order. Returns how many were
// removed.
int RemoveOwnTemporaryDirectories();

// Removes everything inside `directory`, but not the directory itself.
// Symbolic links are removed as links: nothing they point to is visited,
// and `directory` itself is not entered when it is a link. Holds a single
// directory open at a time, so any depth of nesting works. Failures are
// passed over; the caller sees them when the directory cannot be removed.
void RemoveDirectoryTree(const std::string& directory);

}  // namespace pellmark

#endif  // PELLMARK_ARCHIVE_TEMP_DIRECTORY_H_
