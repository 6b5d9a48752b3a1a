/*
 * Keeps the opened paths newest first, capped at the capacity, and mirrors them to numbered keys
 * of a settings section. Add and Load both keep each path listed once.
 */
#include "ui/recent_file_list.h"

#include <algorithm>

namespace pellmark {

namespace {

std::string RecentKey(size_t index) {
  // Index 0 gives the key ending in 1, matching File1.
  return std::string(SettingsRecentFileKeyPrefix) + std::to_string(index + 1);
}

}  // namespace

RecentFileList::RecentFileList(size_t capacity) : capacity_(capacity) {}

void RecentFileList::Add(const std::string& path) {
  if (path.empty() || capacity_ == 0) return;
  // Erasing an earlier copy before inserting makes reopening a file move it to the top instead of
  // listing it twice.
  auto old = std::find(files_.begin(), files_.end(), path);
  if (old != files_.end()) files_.erase(old);
  files_.insert(files_.begin(), path);
  // Only one path is added per call, so this drops at most the oldest.
  if (files_.size() > capacity_) files_.resize(capacity_);
}

void RecentFileList::Remove(size_t index) {
  if (index < files_.size()) files_.erase(files_.begin() + static_cast<long>(index));
}

void RecentFileList::Load(const Settings& settings) {
  files_.clear();
  for (size_t i = 0; i < capacity_; ++i) {
    auto value = settings.GetString(SettingsRecentFileSection, RecentKey(i));
    if (value && !value->empty() &&
        std::find(files_.begin(), files_.end(), *value) == files_.end()) {
      files_.push_back(*value);
    }
  }
}

void RecentFileList::Save(Settings& settings) const {
  for (size_t i = 0; i < capacity_; ++i) {
    if (i < files_.size()) {
      settings.SetString(SettingsRecentFileSection, RecentKey(i), files_[i]);
    } else {
      // Clears keys left by a longer list saved before, which Load would otherwise read back.
      settings.RemoveKey(SettingsRecentFileSection, RecentKey(i));
    }
  }
}

}  // namespace pellmark
