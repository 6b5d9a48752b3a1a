#ifndef PELLMARK_UI_RECENT_FILE_LIST_H_
#define PELLMARK_UI_RECENT_FILE_LIST_H_

#include <string>
#include <vector>

#include "platform/settings.h"

namespace pellmark {

// The files opened last, newest first, at most `capacity`; the same path is
// listed once. Kept in the settings under "Recent File List" as File1,
// File2, ...
class RecentFileList {
 public:
  static constexpr size_t DefaultCapacity = 6;

  explicit RecentFileList(size_t capacity = DefaultCapacity);

  // Moves `path` to the top, dropping the oldest beyond the capacity.
  void Add(const std::string& path);
  void Remove(size_t index);
  const std::vector<std::string>& files() const { return files_; }

  // Reads File1.. in order, skipping empty values, up to the capacity.
  void Load(const Settings& settings);
  // Writes File1..FileN and removes the keys beyond them.
  void Save(Settings& settings) const;

 private:
  size_t capacity_;
  std::vector<std::string> files_;
};

}  // namespace pellmark

#endif  // PELLMARK_UI_RECENT_FILE_LIST_H_
