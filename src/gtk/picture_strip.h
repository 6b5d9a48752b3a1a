#ifndef PELLMARK_PLATFORM_GTK_PICTURE_STRIP_H_
#define PELLMARK_PLATFORM_GTK_PICTURE_STRIP_H_

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources.h"

namespace pellmark {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;

// The pictures of a built-in strip, `pictureWidth` logical pixels each, as
// surfaces for a screen of `scale` device pixels per logical pixel. On a
// screen of scale 2 or more the strip drawn at twice the size ("NAME@2.PNG"
// beside "NAME.PNG") is used when the resources hold it, so the pictures
// stay sharp. A strip without an alpha channel has its white made
// transparent, as the first strips were drawn. Empty when the strip is
// missing or unreadable.
std::vector<CairoSurfacePtr> LoadPictureStrip(const Resources& resources, std::string_view name,
                                              int pictureWidth, int scale);

// "TREE.PNG", 2 -> "TREE@2.PNG"; the name itself for scale 1.
std::string ScaledPictureName(std::string_view name, int scale);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_PICTURE_STRIP_H_
