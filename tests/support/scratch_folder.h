#ifndef PELLMARK_TESTS_SUPPORT_SCRATCH_FOLDER_H_
#define PELLMARK_TESTS_SUPPORT_SCRATCH_FOLDER_H_

#include <string>
#include <vector>

namespace pellmark::testing_files {

// A folder of its own below /tmp, removed with everything in it (links
// removed, never followed) when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes `content` to path() + "/" + name (folders made as needed) and
  // returns the full path.
  std::string Write(const std::string& name, const std::string& content) const;
  std::string Folder(const std::string& name) const;

 private:
  std::string path_;
};

// Points $TMPDIR at `folder` while it lives, then restores it.
class ScopedTmpdir {
 public:
  explicit ScopedTmpdir(const std::string& folder);
  ~ScopedTmpdir();
  ScopedTmpdir(const ScopedTmpdir&) = delete;
  ScopedTmpdir& operator=(const ScopedTmpdir&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

// The names in a folder, sorted; "" entries never.
std::vector<std::string> ListFolder(const std::string& folder);
// A file's whole content; "<missing>" when it cannot be read.
std::string ReadFile(const std::string& path);
bool IsFolder(const std::string& path);
bool IsRegularFile(const std::string& path);

}  // namespace pellmark::testing_files

#endif  // PELLMARK_TESTS_SUPPORT_SCRATCH_FOLDER_H_
