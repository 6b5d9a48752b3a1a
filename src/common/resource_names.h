#ifndef PELLMARK_COMMON_RESOURCE_NAMES_H_
#define PELLMARK_COMMON_RESOURCE_NAMES_H_

#include <string>
#include <string_view>

namespace pellmark {

// The names of the files compiled into the executable (start page, style
// sheet, pictures), as pages and the shell ask for them. Lookups ignore
// letter case: the logo is stored as LORVANE_C_LOGO.GIF, and the item pages
// ask for it in lower case.
inline constexpr std::string_view ResourceStartPage = "130";
inline constexpr std::string_view ResourceStyleSheet = "STYLE.CSS";
inline constexpr std::string_view ResourceLogo = "lorvane_c_logo.gif";
inline constexpr std::string_view ResourcePhoto = "CALLANISH.JPG";
inline constexpr std::string_view ResourceScheme = "res";

// "res://" + modulePath + "/" + name: the address the browser pane serves
// `name` under.
std::string ResourceUrl(std::string_view modulePath, std::string_view name);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_RESOURCE_NAMES_H_
