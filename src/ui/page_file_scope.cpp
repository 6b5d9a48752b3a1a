#include "ui/page_file_scope.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace pellmark {

namespace {

// Items often sit in a folder beside a shared pictures folder and point at
// "../images/x.gif". A loose QTI file's pages may show media from the
// folder above its own, but never from the top of the file system or from
// the home folder as a whole (nor from a folder holding it); then only
// from the file's own folder. A page's scripts cannot read such files: the
// pages come from another origin.
std::string SharedMediaFolder(const std::string& folder) {
  const size_t slash = folder.rfind('/');
  if (slash == std::string::npos || slash == 0) return folder;
  std::string parent = folder.substr(0, slash);
  const char* home = std::getenv("HOME");
  if (home != nullptr) {
    const std::string_view homeFolder = home;
    if (homeFolder == parent || homeFolder.starts_with(parent + "/")) return folder;
  }
  return parent;
}

}  // namespace

ContentScope DocumentFileScope(const CPellmarkDoc& document, std::string origin) {
  ContentScope scope;
  scope.origin = std::move(origin);
  // A loose QTI file's folder is the user's, not the file's: its pages may
  // show pictures and media from there, never a document.
  if (document.GetDocumentKind() == QtiFile) {
    scope.mediaFolder = SharedMediaFolder(document.GetContentDirectory());
  } else if (document.IsPackage()) {
    scope.folder = document.GetContentDirectory();
    // A page built from a package file's fields (a topic, an assignment)
    // links to the package's files, often through an LMS's placeholders.
    if (document.GetPageMode() == BodyHtml) scope.htmlFolder = scope.folder;
  }
  return scope;
}

}  // namespace pellmark
