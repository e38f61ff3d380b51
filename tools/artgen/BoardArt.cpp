#include "tools/artgen/BoardArt.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Grain.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

// Diagonal bands: a wide band, a felt gap, a narrow band, a felt gap, repeating.
constexpr double BAND_WIDE = 120.0;
constexpr double BAND_GAP = 18.0;
constexpr double BAND_NARROW = 36.0;
constexpr double BAND_PERIOD = BAND_WIDE + BAND_GAP + BAND_NARROW + BAND_GAP;

uint32_t Pack(int a, int r, int g, int b) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

int ToByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Brightness of the felt at a pixel, on 0..255: near white, a soft pool of light in the middle,
// gentle mottling and a fine grain. The grain also dithers the slow gradients so they never band.
double FeltLevel(int x, int y, int width, int height) {
    const double u = (x + 0.5) / width * 2 - 1;
    const double v = (y + 0.5) / height * 2 - 1;
    const double r2 = u * u * 0.9 + v * v * 0.7;
    const double pool = 250.0 - 16.0 * std::pow(std::min(r2, 1.6), 1.5);
    const double mottle =
        (Grain::Smooth(x, y, 90.0, 11) - 0.5) * 5.0 + (Grain::Smooth(x, y, 23.0, 12) - 0.5) * 3.0;
    const double grain = Grain::Dither(x, y, 13) * 3.2;
    return pool + mottle + grain;
}

// Multiplies the colour of every pixel by the felt's texture, keeping alpha, so overlays that
// hide the background still look like felt once tinted.
void ApplyFeltTexture(Canvas& canvas) {
    uint32_t* pixels = canvas.BeginPixels();
    const int stride = canvas.PixelStride();
    const int w = canvas.PixelWidth();
    const int h = canvas.PixelHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t& p = pixels[y * stride + x];
            const int a = static_cast<int>(p >> 24);
            if (a == 0) continue;
            const double level = std::min(FeltLevel(x, y, w, h), 255.0) / 255.0;
            const int c = ToByte((p & 0xFF) * level);
            p = Pack(a, c, c, c);
        }
    }
    canvas.EndPixels();
}

void BandPath(cairo_t* cr, double offset, double width) {
    // Bands run at 45 degrees; step along the board's diagonal and cut each band as a
    // parallelogram long enough to cross the whole board.
    const double span = BoardArt::WIDTH + BoardArt::HEIGHT;
    const double k = std::sqrt(2.0);
    for (double start = -span; start < span; start += BAND_PERIOD * k) {
        const double a = start + offset * k;
        const double b = a + width * k;
        cairo_move_to(cr, a, 0);
        cairo_line_to(cr, b, 0);
        cairo_line_to(cr, b - span, span);
        cairo_line_to(cr, a - span, span);
        cairo_close_path(cr);
    }
}

}  // namespace

void BoardArt::PaintBackground(Canvas& canvas) {
    uint32_t* pixels = canvas.BeginPixels();
    const int stride = canvas.PixelStride();
    const int w = canvas.PixelWidth();
    const int h = canvas.PixelHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int c = ToByte(FeltLevel(x, y, w, h));
            pixels[y * stride + x] = Pack(255, c, c, c);
        }
    }
    canvas.EndPixels();

    // A stitched double rail around the playing area: slightly darker felt, which the tint
    // turns into a deeper shade of the theme colour.
    cairo_t* cr = canvas.Cr();
    Shapes::RoundedRect(cr, 22, 22, WIDTH - 44, HEIGHT - 44, 40);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.10);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, 34, 34, WIDTH - 68, HEIGHT - 68, 30);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
    cairo_set_line_width(cr, 1.5);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void BoardArt::PaintLines(Canvas& canvas, int layer) {
    cairo_t* cr = canvas.Cr();
    if (layer % 2 == 0) {
        BandPath(cr, 0, BAND_WIDE);
    } else {
        BandPath(cr, BAND_WIDE + BAND_GAP, BAND_NARROW);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    ApplyFeltTexture(canvas);
}

void BoardArt::PaintShadow(Canvas& canvas) {
    // Darkens towards the edges; dithered alpha keeps the long, faint ramp free of steps.
    uint32_t* pixels = canvas.BeginPixels();
    const int stride = canvas.PixelStride();
    const int w = canvas.PixelWidth();
    const int h = canvas.PixelHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w * 2 - 1;
            const double v = (y + 0.5) / h * 2 - 1;
            const double edge = std::max(std::abs(u) * 1.0, std::abs(v) * 1.0);
            const double round = std::sqrt(u * u * 0.5 + v * v * 0.5);
            const double d = std::clamp((std::max(edge, round) - 0.55) / 0.45, 0.0, 1.0);
            const double alpha = 255.0 * 0.38 * d * d + Grain::Dither(x, y, 21) * 0.8;
            pixels[y * stride + x] = Pack(ToByte(alpha), 0, 0, 0);
        }
    }
    canvas.EndPixels();
}

}  // namespace artgen
