#ifndef PELLMARK_COMMON_FILE_URL_H_
#define PELLMARK_COMMON_FILE_URL_H_

#include <string>
#include <string_view>

namespace pellmark {

// "file://" + `path`, with every byte above 0x7F written as "%XX". A page
// served in a single-byte charset would otherwise read the UTF-8 bytes of a
// folder name as other letters and point its pictures at a folder that
// does not exist; the escaped form means the same file in every charset.
std::string FileUrlOfPath(std::string_view path);

// Makes FileUrlOfPath write `scheme` + "://" instead of "file://" from now
// on, for the whole process. The viewer serves local files to its pages on
// a scheme of its own and names it once at start.
void SetFileUrlScheme(std::string_view scheme);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_FILE_URL_H_
