#ifndef PELLMARK_ARCHIVE_ENTRY_PATH_H_
#define PELLMARK_ARCHIVE_ENTRY_PATH_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellmark {

// Where a ZIP entry goes below the extraction directory: its folder steps
// and, for a file entry, the file's own name.
struct EntryPath {
  std::vector<std::string> folders;
  std::string fileName;  // "" for a folder entry (name ending in "/" or "\")

  bool operator==(const EntryPath&) const = default;
};

// Splits an entry name at "/" and "\" (archives made on Windows write
// "images\a.gif") into the steps below the extraction directory, dropping
// empty and "." steps. Returns nothing for a name that would lead outside
// that directory: an absolute name ("/x", "\x", "C:x"), or one with a ".."
// step. A name left with no step at all is refused too.
std::optional<EntryPath> SafeEntryPath(std::string_view name);

}  // namespace pellmark

#endif  // PELLMARK_ARCHIVE_ENTRY_PATH_H_
