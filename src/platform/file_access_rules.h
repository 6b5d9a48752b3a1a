#ifndef PELLMARK_PLATFORM_FILE_ACCESS_RULES_H_
#define PELLMARK_PLATFORM_FILE_ACCESS_RULES_H_

#include <string>
#include <string_view>

namespace pellmark {

// A content-blocker rule list (the JSON that WebKit compiles into a content
// filter) that blocks every "file:" load but those inside `folder` and its
// subfolders. `folder` is an absolute path without a trailing "/"; "" or a
// relative path blocks every local file.
//
// The folder is matched as the browser writes a file address after parsing
// it: bytes outside printable ASCII, space and "\"<>`{}#?" percent-encoded
// (either case of hex digits), everything else as it is, letter case
// counting. A folder whose address the browser would write otherwise (one
// with "\" or a "." or ".." step) matches nothing, so its files are blocked
// too: the rules fail closed.
std::string FileAccessRules(std::string_view folder);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_FILE_ACCESS_RULES_H_
