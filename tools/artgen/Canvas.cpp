/*
 * Backs each picture with a Cairo image surface and scales the context so that callers draw in
 * logical units. Direct pixel work must be bracketed: BeginPixels flushes pending drawing before
 * exposing the memory, and EndPixels tells Cairo it changed.
 */
#include "tools/artgen/Canvas.h"

namespace artgen {

Canvas::Canvas(int logicalWidth, int logicalHeight)
    : _logicalWidth(logicalWidth),
      _logicalHeight(logicalHeight),
      _surface(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, logicalWidth * DENSITY, logicalHeight * DENSITY)),
      _cr(cairo_create(_surface)) {
    cairo_scale(_cr, DENSITY, DENSITY);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

uint32_t* Canvas::BeginPixels() {
    cairo_surface_flush(_surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_surface));
}

int Canvas::PixelStride() const {
    // Cairo gives the stride in bytes, and an ARGB32 pixel takes four.
    return cairo_image_surface_get_stride(_surface) / 4;
}

void Canvas::EndPixels() {
    cairo_surface_mark_dirty(_surface);
}

bool Canvas::WritePng(const std::string& path) const {
    cairo_surface_flush(_surface);
    return cairo_surface_write_to_png(_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
