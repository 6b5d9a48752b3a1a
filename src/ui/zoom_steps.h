#ifndef PELLMARK_UI_ZOOM_STEPS_H_
#define PELLMARK_UI_ZOOM_STEPS_H_

namespace pellmark {

// The page zoom factors Ctrl+plus and Ctrl+minus step through, as web
// browsers have them, 1 being the page's own size.
inline constexpr double ZoomFactors[] = {0.3,  0.5, 0.67, 0.8, 0.9, 1.0, 1.1,
                                         1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The next factor above `current` (`larger`), or below it; `current` itself
// at either end. A factor between two steps goes to the nearer one in the
// direction asked.
double NextZoomFactor(double current, bool larger);

}  // namespace pellmark

#endif  // PELLMARK_UI_ZOOM_STEPS_H_
