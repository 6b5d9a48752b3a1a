#ifndef PELLMARK_RESPONSE_HOTSPOT_AREA_H_
#define PELLMARK_RESPONSE_HOTSPOT_AREA_H_

#include <string_view>

namespace pellmark {

// Whether the point (x, y) lies inside an area of a picture as QTI writes
// it, on its edge included:
//   Rectangle  "left,top,width,height"
//   Ellipse    "centre-x,centre-y,width,height"
//   Bounded    "x1,y1,x2,y2,..." the corners of a polygon
// The type's letter case does not matter. Coordinates are separated by
// commas and/or blanks. An unknown area type,
// or coordinates too few to make the area, contain no point.
bool PointInArea(std::string_view areaType, std::string_view coordinates, double x, double y);

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_HOTSPOT_AREA_H_
