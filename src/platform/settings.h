#ifndef PELLMARK_PLATFORM_SETTINGS_H_
#define PELLMARK_PLATFORM_SETTINGS_H_

#include <optional>
#include <string>
#include <string_view>

namespace pellmark {

// Keys of the settings the program keeps, named once.
inline constexpr std::string_view SettingsRecentFileSection = "Recent File List";
inline constexpr std::string_view SettingsRecentFileKeyPrefix = "File";
inline constexpr std::string_view SettingsViewerSection = "Settings";
inline constexpr std::string_view SettingsSplashUrlKey = "splashUrl";
// How the user left the window, for the next start.
inline constexpr std::string_view SettingsWindowSection = "Window";
inline constexpr std::string_view SettingsWindowWidthKey = "width";
inline constexpr std::string_view SettingsWindowHeightKey = "height";
inline constexpr std::string_view SettingsWindowMaximizedKey = "maximized";
inline constexpr std::string_view SettingsTreeWidthKey = "treeWidth";
inline constexpr std::string_view SettingsOpenFolderKey = "openFolder";

// Named string values in sections, kept between runs. Only the
// user-interface thread uses it.
class Settings {
 public:
  virtual ~Settings();

  virtual std::optional<std::string> GetString(std::string_view section,
                                               std::string_view key) const = 0;
  virtual void SetString(std::string_view section, std::string_view key,
                         std::string_view value) = 0;
  virtual void RemoveKey(std::string_view section, std::string_view key) = 0;

  // Writes the values to where they are kept. Returns false, with a reason
  // in `error`, when that fails; the values stay in memory.
  virtual bool Flush(std::string& error) = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_SETTINGS_H_
