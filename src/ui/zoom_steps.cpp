#include "ui/zoom_steps.h"

#include <iterator>

namespace pellmark {

namespace {

// Factors read back from the browser may differ in the last digits.
constexpr double kSame = 0.001;

}  // namespace

double NextZoomFactor(double current, bool larger) {
  if (larger) {
    for (double factor : ZoomFactors) {
      if (factor > current + kSame) return factor;
    }
  } else {
    for (auto it = std::end(ZoomFactors); it != std::begin(ZoomFactors);) {
      --it;
      if (*it < current - kSame) return *it;
    }
  }
  return current;
}

}  // namespace pellmark
