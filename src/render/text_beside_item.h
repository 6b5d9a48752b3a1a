#ifndef PELLMARK_RENDER_TEXT_BESIDE_ITEM_H_
#define PELLMARK_RENDER_TEXT_BESIDE_ITEM_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace pellmark {

// Where the files an item names lie: `root` is the folder nothing may be
// read from outside of (a package's folder, or a lone QTI file's own
// folder), `folder` the folder of the QTI file, at or below `root`. Both
// are absolute paths without a trailing "/"; an empty root reads nothing.
struct ItemFiles {
  std::string root;
  std::string folder;
};

// The path below `files.root` of the file that the relative address
// `address` names from the QTI file's folder, as ReadTextBesideItem reads
// it; false for an address that it would not read.
bool PathBesideItem(const ItemFiles& files, std::string_view address, std::string* relative);

// Reads the file that the relative address `address` (a mattext's uri,
// percent escapes allowed, any "?..." or "#..." dropped) names from the
// QTI file's folder. Fails closed: an address with a scheme or an
// absolute path, one that leads out of `files.root` by "../" or a
// symbolic link, something other than a regular file, and a file longer
// than `mostBytes` are not read. A UTF-8 or UTF-16 byte-order mark is
// read past. On success fills `text`.
bool ReadTextBesideItem(const ItemFiles& files, std::string_view address, size_t mostBytes,
                        std::string* text);

// A text kept in a file is shown up to this size.
inline constexpr size_t kMostTextFileBytes = size_t{4} << 20;

}  // namespace pellmark

#endif  // PELLMARK_RENDER_TEXT_BESIDE_ITEM_H_
