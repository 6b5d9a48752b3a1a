/*
 * Cuts a built-in picture strip into equal-width Cairo surfaces, preferring the double-size strip
 * on dense screens. ScaledPictureName builds the "@2" name that LoadPictureStrip tries first
 * before falling back to the plain name.
 */
#include "gtk/picture_strip.h"

#include <gdk/gdk.h>

#include "gtk/gobject_ptr.h"
#include "gtk/main_window.h"

namespace pellmark {

std::string ScaledPictureName(std::string_view name, int scale) {
  if (scale < 2) return std::string(name);
  const size_t dot = name.rfind('.');
  const std::string_view stem = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot);
  return std::string(stem) + "@" + std::to_string(scale) + std::string(extension);
}

std::vector<CairoSurfacePtr> LoadPictureStrip(const Resources& resources, std::string_view name,
                                              int pictureWidth, int scale) {
  std::vector<CairoSurfacePtr> pictures;
  if (pictureWidth <= 0) return pictures;
  // Scales above 2 still use the double-size strip.
  int drawnAt = scale >= 2 ? 2 : 1;
  GObjectPtr<GdkPixbuf> strip(LoadResourcePixbuf(resources, ScaledPictureName(name, drawnAt)));
  if (!strip && drawnAt > 1) {
    drawnAt = 1;
    strip.reset(LoadResourcePixbuf(resources, name));
  }
  if (!strip) return pictures;
  if (!gdk_pixbuf_get_has_alpha(strip.get())) {
    strip.reset(gdk_pixbuf_add_alpha(strip.get(), TRUE, 255, 255, 255));
  }
  const int width = pictureWidth * drawnAt;
  const int height = gdk_pixbuf_get_height(strip.get());
  // Integer division drops leftover columns: an 80-pixel strip of 16-pixel pictures drawn at 2
  // gives width 32 and count 2.
  const int count = gdk_pixbuf_get_width(strip.get()) / width;
  for (int i = 0; i < count; ++i) {
    GObjectPtr<GdkPixbuf> picture(
        gdk_pixbuf_new_subpixbuf(strip.get(), i * width, 0, width, height));
    // The surface's device scale makes a picture drawn at twice the size
    // take its logical size on screen.
    pictures.emplace_back(gdk_cairo_surface_create_from_pixbuf(picture.get(), drawnAt, nullptr));
  }
  return pictures;
}

}  // namespace pellmark
