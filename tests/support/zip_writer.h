#ifndef PELLMARK_TESTS_SUPPORT_ZIP_WRITER_H_
#define PELLMARK_TESTS_SUPPORT_ZIP_WRITER_H_

#include <string>
#include <vector>

namespace pellmark::testing_files {

struct ZipEntry {
  enum Type { File, Folder, Symlink };
  std::string name;
  std::string data;  // a link's target for Symlink
  Type type = File;
  bool encrypted = false;
  bool stored = false;  // not compressed
};

// Writes a ZIP archive with the entries in order (deflated); false on
// failure. Encrypted entries use AES, when the ZIP library offers it.
bool WriteZip(const std::string& path, const std::vector<ZipEntry>& entries);
bool CanEncrypt();

// Writes a ZIP archive of every regular file below `folder`, named by its
// path relative to `folder`; false on failure.
bool WriteZipOfFolder(const std::string& path, const std::string& folder);

}  // namespace pellmark::testing_files

#endif  // PELLMARK_TESTS_SUPPORT_ZIP_WRITER_H_
