#include "response/hotspot_area.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "form/read_number.h"

namespace pellmark {

namespace {

std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(", \t\r\n", at);
    if (start == std::string_view::npos) break;
    size_t end = text.find_first_of(", \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    numbers.push_back(ReadNumber(text.substr(start, end - start)));
    at = end;
  }
  return numbers;
}

bool OnSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
  const double scale = std::fabs(bx - ax) + std::fabs(by - ay);
  if (std::fabs(cross) > 1e-9 * (scale + 1) * (scale + 1)) return false;
  return x >= std::min(ax, bx) && x <= std::max(ax, bx) && y >= std::min(ay, by) &&
         y <= std::max(ay, by);
}

}  // namespace

bool PointInArea(std::string_view areaType, std::string_view coordinates, double x, double y) {
  const std::vector<double> c = Numbers(coordinates);
  if (EqualsIgnoringAsciiCase(areaType, "Rectangle")) {
    return c.size() >= 4 && x >= c[0] && x <= c[0] + c[2] && y >= c[1] && y <= c[1] + c[3];
  }
  if (EqualsIgnoringAsciiCase(areaType, "Ellipse")) {
    if (c.size() < 4 || c[2] <= 0 || c[3] <= 0) return false;
    const double dx = (x - c[0]) / (c[2] / 2);
    const double dy = (y - c[1]) / (c[3] / 2);
    return dx * dx + dy * dy <= 1.0;
  }
  if (EqualsIgnoringAsciiCase(areaType, "Bounded")) {
    const size_t corners = c.size() / 2;
    if (corners < 3) return false;
    // Even-odd rule over the polygon's edges; a point on an edge is inside.
    bool inside = false;
    for (size_t i = 0, j = corners - 1; i < corners; j = i++) {
      const double xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
      if (OnSegment(x, y, xi, yi, xj, yj)) return true;
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  }
  return false;
}

}  // namespace pellmark
