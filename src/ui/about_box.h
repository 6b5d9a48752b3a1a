#ifndef PELLMARK_UI_ABOUT_BOX_H_
#define PELLMARK_UI_ABOUT_BOX_H_

#include <string_view>

namespace pellmark {

// The texts of the About box; the platform lays it out (icon on the left,
// the product line beside it, OK as the default button).
inline constexpr std::string_view AboutCaption = "About Pellmark";
inline constexpr std::string_view AboutProductLine =
    "Pellmark - Public Preview Build 2";
inline constexpr std::string_view AboutSecondLine = "";
inline constexpr std::string_view AboutButton = "OK";

}  // namespace pellmark

#endif  // PELLMARK_UI_ABOUT_BOX_H_
