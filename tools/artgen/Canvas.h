// One picture being drawn: a Cairo image surface at twice the logical size with a context
// already scaled by two, so every drawing routine works in the game's logical units while the
// file keeps HiDPI detail.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

class Canvas {
public:
    static constexpr int DENSITY = 2;

    Canvas(int logicalWidth, int logicalHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return _cr; }
    cairo_surface_t* Surface() const { return _surface; }
    int LogicalWidth() const { return _logicalWidth; }
    int LogicalHeight() const { return _logicalHeight; }
    int PixelWidth() const { return _logicalWidth * DENSITY; }
    int PixelHeight() const { return _logicalHeight * DENSITY; }

    // Direct access to premultiplied ARGB pixels, for textures Cairo has no brush for.
    // Call EndPixels() after changing them.
    uint32_t* BeginPixels();
    int PixelStride() const;  // in pixels
    void EndPixels();

    bool WritePng(const std::string& path) const;

private:
    int _logicalWidth;
    int _logicalHeight;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

}  // namespace artgen
