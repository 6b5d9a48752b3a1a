#ifndef PELLMARK_PLATFORM_CONTENT_FILES_H_
#define PELLMARK_PLATFORM_CONTENT_FILES_H_

#include <string>
#include <string_view>

#include "common/unique_fd.h"

namespace pellmark {

// The browser pane never reads local files through "file:" addresses: the
// pages of opened content reach it on a scheme of the program's own, and
// every file it serves is opened inside the content's folder, symbolic
// links included. No scheme is local to the browser, so no page can load a
// "file:" address at all.
inline constexpr std::string_view ContentScheme = "pellmark-file";

// Every opened document gets an origin of its own: content addresses carry
// a host part made of a random name ("pellmark-file://3f9c.../a/b"), so that
// a page of one document can never read another's files, and the name is
// known to nothing outside the pane. Returns a new such name.
std::string NewContentOrigin();

// "file:///a/b" becomes "pellmark-file://<origin>/a/b"; any other address
// is returned as it is.
std::string ContentAddressOf(std::string_view address, std::string_view origin);
// The reverse, whatever the host part: "pellmark-file://x/a/b" becomes
// "file:///a/b".
std::string FileAddressOf(std::string_view address);

// A content address's file path, percent-decoded, without its query and
// fragment; "" for any other address.
std::string ContentPathOf(std::string_view address);
// A content address's host part ("" for "pellmark-file:///a/b").
std::string ContentHostOf(std::string_view address);

// The type a served file is given, from its name's extension. HTML pages
// in all their spellings (".xhtml" included) are served as HTML, so a page
// with one stray byte still shows.
std::string ContentTypeOf(std::string_view name);

// Pictures, style sheets, fonts and sound or video: what a page may show
// from beside its content without a script being able to read it.
bool IsMediaType(std::string_view type);

// Where the files of the opened content may come from: any file below
// `folder`, and media files (IsMediaType) and SVG pictures below
// `mediaFolder` too. Either
// may be "" for none. Only addresses on `origin` (see NewContentOrigin)
// reach documents; the addresses that item pages are written with carry
// no host and reach only pictures: media files and SVG pictures, the
// latter sandboxed.
struct ContentScope {
  std::string folder;
  std::string mediaFolder;
  std::string origin;
  // The folder that relative addresses in the HTML texts the pane is given
  // start from, on `origin` ("" for the program's own pages): a package's
  // pages built from its files link to those files.
  std::string htmlFolder;
};

struct ServedFile {
  UniqueFd fd;  // open for reading
  std::string type;
  int error = 0;  // errno when fd is not valid()
  // Served as a picture only: should a page go to it all the same, it
  // must run no script and get an origin of its own (a sandbox).
  bool sandboxed = false;
};

// Opens the file that `address` (a content address) names, when `scope`
// allows it. A path outside the scope gives ENOENT; so do a path whose
// links lead out of the folder it was allowed for and a host other than
// the scope's origin.
ServedFile OpenContentFile(const ContentScope& scope, std::string_view address);

// A frame or link of an item's text is written with a host-less address,
// as its pictures are. When `address` is such an address of a document
// below `scope.folder`, the same file's address on the scope's origin,
// where the page goes instead; "" for any other address.
std::string OriginAddressFor(const ContentScope& scope, std::string_view address);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_CONTENT_FILES_H_
