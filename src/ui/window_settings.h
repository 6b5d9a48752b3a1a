#ifndef PELLMARK_UI_WINDOW_SETTINGS_H_
#define PELLMARK_UI_WINDOW_SETTINGS_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace pellmark {

// The main window's size as the user left it (the size it has when not
// maximised) and whether it was maximised.
struct WindowPlacement {
  static constexpr int MinimumSide = 200;
  static constexpr int MaximumSide = 16384;

  int width = 900;
  int height = 650;
  bool maximized = false;

  bool operator==(const WindowPlacement&) const = default;
};

// The placement kept in the "Window" section; a missing, malformed or
// out-of-range value keeps its default.
WindowPlacement LoadWindowPlacement(const Settings& settings);
void SaveWindowPlacement(Settings& settings, const WindowPlacement& placement);

// A whole number in decimal between `minimum` and `maximum` kept under
// `key` of the "Window" section; none when missing or anything else.
std::optional<int> LoadWindowNumber(const Settings& settings, std::string_view key, int minimum,
                                    int maximum);

}  // namespace pellmark

#endif  // PELLMARK_UI_WINDOW_SETTINGS_H_
