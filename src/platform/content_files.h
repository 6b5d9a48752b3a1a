#ifndef PELLMARK_PLATFORM_CONTENT_FILES_H_
#define PELLMARK_PLATFORM_CONTENT_FILES_H_

#include <string>
#include <string_view>

namespace pellmark {

// The browser pane never reads local files through "file:" addresses: the
// pages of opened content reach it on a scheme of the program's own, and
// every file it serves is opened inside the content's folder, symbolic
// links included. No scheme is local to the browser, so no page can load a
// "file:" address at all.
inline constexpr std::string_view ContentScheme = "pellmark-file";

// "file:///a/b" becomes "pellmark-file:///a/b"; any other address is
// returned as it is.
std::string ContentAddressOf(std::string_view address);
// The reverse: "pellmark-file:///a/b" becomes "file:///a/b".
std::string FileAddressOf(std::string_view address);

// A content address's file path, percent-decoded, without its query and
// fragment; "" for any other address.
std::string ContentPathOf(std::string_view address);

// The type a served file is given, from its name's extension. HTML pages
// in all their spellings (".xhtml" included) are served as HTML, so a page
// with one stray byte still shows.
std::string ContentTypeOf(std::string_view name);

// Pictures, style sheets, fonts and sound or video: what a page may show
// from beside its content without a script being able to read it.
bool IsMediaType(std::string_view type);

// Where the files of the opened content may come from: any file below
// `folder`, and media files (IsMediaType) below `mediaFolder` too. Either
// may be "" for none.
struct ContentScope {
  std::string folder;
  std::string mediaFolder;
};

struct ServedFile {
  int fd = -1;  // open for reading; the caller closes it
  std::string type;
  int error = 0;  // errno when fd is -1
};

// Opens the file that `address` (a content address) names, when `scope`
// allows it. A path outside the scope gives ENOENT; so does a path whose
// links lead out of the folder it was allowed for.
ServedFile OpenContentFile(const ContentScope& scope, std::string_view address);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_CONTENT_FILES_H_
