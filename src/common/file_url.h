#ifndef PELLMARK_COMMON_FILE_URL_H_
#define PELLMARK_COMMON_FILE_URL_H_

#include <string>
#include <string_view>

namespace pellmark {

// "file://" + `path`, with every byte but the unreserved ones (letters,
// digits, "-._~") and "/" written as "%XX". A "#", "?" or "%" in a folder
// name would otherwise end the path or start an escape, and a page served
// in a single-byte charset would read the UTF-8 bytes of a name as other
// letters; the escaped form means the same file in every charset.
std::string FileUrlOfPath(std::string_view path);

// Makes FileUrlOfPath write `scheme` + "://" instead of "file://" from now
// on, for the whole process. The viewer serves local files to its pages on
// a scheme of its own and names it once at start.
void SetFileUrlScheme(std::string_view scheme);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_FILE_URL_H_
