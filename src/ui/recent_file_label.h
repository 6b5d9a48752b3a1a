#ifndef PELLMARK_UI_RECENT_FILE_LABEL_H_
#define PELLMARK_UI_RECENT_FILE_LABEL_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace pellmark {

// How wide a recent-file menu entry may grow, in characters.
inline constexpr size_t RecentFileLabelWidth = 40;

// The text a recent-file menu entry shows for `path` (UTF-8): the path
// itself when it has at most `width` characters; otherwise as much of the
// folder's start as fits, then "…/" and the file name whole. A name too
// long to leave room for any of the folder follows "…/" alone. Characters
// are counted as code points and never cut in half.
std::string RecentFileLabel(std::string_view path, size_t width = RecentFileLabelWidth);

}  // namespace pellmark

#endif  // PELLMARK_UI_RECENT_FILE_LABEL_H_
