#ifndef PELLMARK_COMMON_TEXT_FILE_H_
#define PELLMARK_COMMON_TEXT_FILE_H_

#include <string>
#include <string_view>

namespace pellmark {

// Reads the file at `path` by the text-file rule: the bytes pass through
// unchanged except that every CR and LF is dropped, so LF, CR LF and a lone
// CR all vanish and the lines are joined with nothing between them. A file
// saved as UTF-16 with a byte-order mark is first turned into UTF-8
// (ConvertMarkedUtf16), so it reads as its UTF-8 text does.
//
// Only a regular file is read: a pipe, a device or a folder fails at once
// rather than waiting for a writer or reading without end.
//
// On success returns true, fills `text` and leaves `error` alone. On failure
// returns false, empties `text` and sets `error` to one line naming the path
// and the system's reason, e.g. "cannot read '/x/a.xml': No such file or
// directory". Both pointers must be non-null.
bool ReadTextFile(const std::string& path, std::string* text,
                  std::string* error);

// The same for the file at `relative` below `folder`, opened as
// OpenFileInFolder opens it, so nothing outside `folder` is read; messages
// name folder + "/" + relative.
bool ReadTextFileInFolder(const std::string& folder, std::string_view relative,
                          std::string* text, std::string* error);

// The joining step alone: drops every CR and LF of `text` in place.
void DropLineBreaks(std::string* text);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_TEXT_FILE_H_
