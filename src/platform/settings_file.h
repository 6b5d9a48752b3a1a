#ifndef PELLMARK_PLATFORM_SETTINGS_FILE_H_
#define PELLMARK_PLATFORM_SETTINGS_FILE_H_

#include <cstddef>
#include <memory>
#include <string>

#include "platform/settings.h"

// GLib's key file, declared as <glib.h> does, so that includers need no
// GLib headers of their own.
typedef struct _GKeyFile GKeyFile;

namespace pellmark {

// Where the settings file lives: $XDG_CONFIG_HOME (else $HOME/.config) +
// "/Local AppWizard-Generated Applications/Pellmark.ini". `xdgConfigHome`
// and `home` are the variables' values, null when unset. "" when neither
// gives an absolute folder.
std::string SettingsFilePath(const char* xdgConfigHome, const char* home);

// The largest settings file read; the recent-file list and a few values
// take a few kilobytes.
inline constexpr size_t kMaxSettingsFileSize = 512 * 1024;

// Settings kept in a small text file of "[section]" lines and "key=value"
// lines, a GLib key file. Line breaks and backslashes inside values are
// written as "\n" and "\\". Comment lines ("#") and the order of the
// sections and keys of the file read are kept when it is written again;
// lines that fit no form are skipped on reading, and so are keys before
// the first section.
class SettingsFile final : public Settings {
 public:
  // Reads `path` if it exists; a missing or unreadable file gives empty
  // settings, and so does anything but a regular file of at most
  // kMaxSettingsFileSize bytes (with a line on stderr).
  explicit SettingsFile(std::string path);
  ~SettingsFile() override;

  std::optional<std::string> GetString(std::string_view section,
                                       std::string_view key) const override;
  void SetString(std::string_view section, std::string_view key,
                 std::string_view value) override;
  void RemoveKey(std::string_view section, std::string_view key) override;
  // Creates the file's folders as needed and replaces the file whole, by
  // writing beside it and renaming, so that a crash never leaves half a
  // file.
  bool Flush(std::string& error) override;

  const std::string& path() const { return path_; }

 private:
  struct KeyFileFree {
    void operator()(GKeyFile* keys) const;
  };

  std::string path_;
  std::unique_ptr<GKeyFile, KeyFileFree> keys_;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_SETTINGS_FILE_H_
