/*
 * Reads a file that a test or item names by relative href, resolving it beside the referring file.
 * It records the package root, the file's folder and a file URL base, so the file's own relative
 * addresses resolve from where it lies.
 */
#include "qti2/qti2_test_references.h"

#include "common/file_url.h"

namespace pellmark::qti2 {

Host* QuietHost() {
  // One silent host, shared by every ReferencedFile, is created on first use and kept for the
  // program's life.
  static SilentHost quiet;
  return &quiet;
}

bool ReadReferencedFile(const ItemFiles& from, std::string_view href, ReferencedFile* file) {
  std::string relative;
  std::string text;
  if (!PathBesideItem(from, href, &relative) ||
      !ReadTextBesideItem(from, href, kMaxXmlTextLength, &text)) {
    return false;
  }
  // relative is the path inside the root. With no slash the folder is the root itself; for
  // example, "items/q1.xml" gives root + "/items".
  const size_t slash = relative.rfind('/');
  file->files.root = from.root;
  file->files.folder =
      slash == std::string::npos ? from.root : from.root + "/" + relative.substr(0, slash);
  file->baseLocation = FileUrlOfPath(file->files.folder) + "/";
  file->xml.Parse(std::move(text));
  return true;
}

}  // namespace pellmark::qti2
