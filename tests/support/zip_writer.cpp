#include "support/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pellmark::testing_files {

bool CanEncrypt() { return zip_encryption_method_supported(ZIP_EM_AES_256, 1); }

bool WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  bool ok = true;
  for (const ZipEntry& entry : entries) {
    zip_int64_t index;
    if (entry.type == ZipEntry::Folder) {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* source =
          zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
      index =
          zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      if (index < 0) zip_source_free(source);
    }
    if (index < 0) {
      ok = false;
      break;
    }
    auto at = static_cast<zip_uint64_t>(index);
    if (entry.type == ZipEntry::Symlink)
      zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX,
                                       (S_IFLNK | 0777u) << 16);
    if (entry.stored &&
        zip_set_file_compression(archive, at, ZIP_CM_STORE, 0) != 0)
      ok = false;
    if (entry.encrypted &&
        zip_file_set_encryption(archive, at, ZIP_EM_AES_256, "secret") != 0)
      ok = false;
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return false;
  }
  return ok;
}

bool WriteZipOfFolder(const std::string& path, const std::string& folder) {
  std::vector<ZipEntry> entries;
  std::error_code error;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(folder, error)) {
    if (!file.is_regular_file()) continue;
    ZipEntry entry;
    entry.name = std::filesystem::relative(file.path(), folder).string();
    std::ifstream in(file.path(), std::ios::binary);
    entry.data.assign(std::istreambuf_iterator<char>(in),
                      std::istreambuf_iterator<char>());
    entries.push_back(std::move(entry));
  }
  return !error && WriteZip(path, entries);
}

}  // namespace pellmark::testing_files
