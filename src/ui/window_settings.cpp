/*
 * Reads and writes the main window's width, height and maximised flag as decimal text in the
 * window section of the settings. Each value is parsed strictly and range-checked, and a rejected
 * one leaves the WindowPlacement default in place.
 */
#include "ui/window_settings.h"

#include <charconv>

namespace pellmark {

std::optional<int> LoadWindowNumber(const Settings& settings, std::string_view key, int minimum,
                                    int maximum) {
  std::optional<std::string> text = settings.GetString(SettingsWindowSection, key);
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  // from_chars accepts no leading spaces or '+', and stop != end rejects trailing text, so " 800"
  // or "800px" yields none; a number beyond int sets an error.
  auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end || value < minimum || value > maximum) {
    return std::nullopt;
  }
  return value;
}

WindowPlacement LoadWindowPlacement(const Settings& settings) {
  WindowPlacement placement;
  auto width = LoadWindowNumber(settings, SettingsWindowWidthKey, WindowPlacement::MinimumSide,
                                WindowPlacement::MaximumSide);
  auto height = LoadWindowNumber(settings, SettingsWindowHeightKey,
                                 WindowPlacement::MinimumSide, WindowPlacement::MaximumSide);
  // A size comes back whole or not at all.
  if (width && height) {
    placement.width = *width;
    placement.height = *height;
  }
  // An empty optional never equals 1, so a missing or malformed flag means not maximised.
  placement.maximized = LoadWindowNumber(settings, SettingsWindowMaximizedKey, 0, 1) == 1;
  return placement;
}

// Values are written as given; a side outside 200..16384 saved here is refused by the next load,
// which keeps the defaults.
void SaveWindowPlacement(Settings& settings, const WindowPlacement& placement) {
  settings.SetString(SettingsWindowSection, SettingsWindowWidthKey,
                     std::to_string(placement.width));
  settings.SetString(SettingsWindowSection, SettingsWindowHeightKey,
                     std::to_string(placement.height));
  settings.SetString(SettingsWindowSection, SettingsWindowMaximizedKey,
                     placement.maximized ? "1" : "0");
}

}  // namespace pellmark
