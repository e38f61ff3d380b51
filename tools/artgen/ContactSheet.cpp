/*
 * Lays a set of PNG pictures out on one sheet and writes it as a PNG. Write first works out the
 * height from the number of names, then paints from top to bottom: the thumbnail grid, the small
 * card faces on felt, and two views of the board. Load, PaintFitted and Label serve these
 * sections; a picture that cannot be loaded comes back as a null pointer and is left out without
 * failing the sheet.
 */
#include "tools/artgen/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ResourceName.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

constexpr int CELL = 150;
constexpr int LABEL = 28;
constexpr int COLUMNS = 12;
constexpr int MARGIN = 16;
constexpr int SMALL_CARD = 40;
constexpr int BOARD_W = 180;
constexpr int BOARD_H = 320;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo reports a failed load through an error surface rather than a null pointer, so the status
// is turned into null here for callers to test.
SurfacePtr Load(const std::string& root, const std::string& name) {
    const std::string path = (std::filesystem::path(root) / ResourceName::PictureFile(name)).string();
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {nullptr, cairo_surface_destroy};
    }
    return {surface, cairo_surface_destroy};
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // The clip trims the last squares: a 142-unit side takes 15 squares of 10, which would reach
    // 150.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    constexpr int SQUARE = 10;
    for (int j = 0; j * SQUARE < h; ++j) {
        for (int i = 0; i * SQUARE < w; ++i) {
            const double shade = (i + j) % 2 ? 0.55 : 0.45;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * SQUARE, y + j * SQUARE, SQUARE, SQUARE);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Paints `image` scaled to fit (w, h) at (x, y), multiplied by a tint as the game's sprite colour
// does: rgb times tint, alpha times tint alpha.
void PaintFitted(cairo_t* cr, cairo_surface_t* image, double x, double y, double w, double h,
                 const Rgb& tint = palette::WHITE, double alpha = 1.0) {
    const int iw = cairo_image_surface_get_width(image);
    const int ih = cairo_image_surface_get_height(image);
    // The smaller ratio keeps the whole picture in the box undistorted: 180 by 252 into 30 by 40
    // gives min(0.167, 0.159), so it becomes 28 wide and is centred below. The floor of 1 keeps a
    // very thin picture from getting an empty surface.
    const double scale = std::min(w / iw, h / ih);
    const int tw = std::max(1, static_cast<int>(iw * scale));
    const int th = std::max(1, static_cast<int>(ih * scale));

    // The tint is applied on a separate surface because the blend operators below would otherwise
    // change what the sheet already holds.
    cairo_surface_t* tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* t = cairo_create(tinted);
    cairo_scale(t, scale, scale);
    cairo_set_source_surface(t, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(t), CAIRO_FILTER_GOOD);
    cairo_paint(t);
    cairo_set_operator(t, CAIRO_OPERATOR_MULTIPLY);
    SetColor(t, tint);
    cairo_paint(t);
    // Multiplying also coloured the transparent pixels; cut back to the picture's own alpha.
    cairo_set_operator(t, CAIRO_OPERATOR_DEST_IN);
    // The tint colour has replaced the source, so the picture is set again; the scale is unchanged
    // and it lands on the same pixels.
    cairo_set_source_surface(t, image, 0, 0);
    cairo_paint(t);
    cairo_destroy(t);

    const double ox = x + (w - tw) / 2;
    const double oy = y + (h - th) / 2;
    cairo_set_source_surface(cr, tinted, ox, oy);
    cairo_paint_with_alpha(cr, alpha);
    cairo_surface_destroy(tinted);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double w) {
    Text::SetFont(cr, FontStyle::Regular, 10);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, LABEL);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    // Long names keep their tail, the part that differs between neighbours.
    std::string shown = text;
    while (shown.size() > 4 && Text::Measure(cr, shown).Width > w - 4) shown.erase(0, 1);
    cairo_move_to(cr, x + 2, y + 12);
    cairo_show_text(cr, shown.c_str());
    cairo_restore(cr);
}

}  // namespace

bool ContactSheet::Write(const std::string& root, const std::vector<std::string>& names,
                         const std::string& file) {
    std::vector<std::string> cards;
    for (const std::string& name : names) {
        // Searching back from position 0 can match only at the start, so this is a prefix test.
        if (name.rfind("sprites/cards/", 0) == 0) cards.push_back(name);
    }
    // Rounds up, so 25 names take 3 rows. The lower sections stack on that: cardsTop 566,
    // boardsTop 774, height 1138.
    const int rows = (static_cast<int>(names.size()) + COLUMNS - 1) / COLUMNS;
    const int cardRowWidth = 13 * 32;
    const int width = MARGIN * 2 + COLUMNS * CELL;
    const int cardsTop = MARGIN + rows * (CELL + LABEL) + MARGIN;
    const int boardsTop = cardsTop + 4 * (SMALL_CARD + 8) + MARGIN;
    const int height = boardsTop + BOARD_H + LABEL + MARGIN;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.18, 0.18, 0.2);
    cairo_paint(cr);

    for (size_t i = 0; i < names.size(); ++i) {
        const double x = MARGIN + static_cast<double>(i % COLUMNS) * CELL;
        const double y = MARGIN + static_cast<double>(i / COLUMNS) * (CELL + LABEL);
        Checker(cr, x + 4, y + 4, CELL - 8, CELL - 8);
        // A picture that fails to load leaves a bare checkerboard above its label, which makes the
        // gap visible.
        if (SurfacePtr image = Load(root, names[i]))
            PaintFitted(cr, image.get(), x + 4, y + 4, CELL - 8, CELL - 8);
        Label(cr, names[i], x, y + CELL, CELL);
    }

    // The faces at 40 px high, one suit per row, on felt.
    cairo_rectangle(cr, MARGIN, cardsTop - 4, cardRowWidth + 8, 4 * (SMALL_CARD + 8));
    SetColor(cr, palette::FELT);
    cairo_fill(cr);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (SurfacePtr image = Load(root, cards[i])) {
            // Thirteen to a row in the order of names: index 14 goes to row 1, column 1. The rows
            // match the suits only if names lists the faces suit by suit.
            const double x = MARGIN + 4 + static_cast<double>(i % 13) * 32;
            const double y = cardsTop + static_cast<double>(i / 13) * (SMALL_CARD + 8);
            PaintFitted(cr, image.get(), x, y, 30, SMALL_CARD);
        }
    }

    // The board as the game shows it: tinted by a single colour, and grey under two-colour lines.
    const SurfacePtr board = Load(root, "sprites/_themes/common/board_bg_default");
    if (board) {
        double x = MARGIN;
        PaintFitted(cr, board.get(), x, boardsTop, BOARD_W, BOARD_H, palette::FELT);
        Label(cr, "tinted board (single colour)", x, boardsTop + BOARD_H, BOARD_W);
        x += BOARD_W + MARGIN;
        PaintFitted(cr, board.get(), x, boardsTop, BOARD_W, BOARD_H);
        const Rgb lineColors[] = {Rgb::Bytes(30, 80, 160), Rgb::Bytes(240, 200, 60)};
        for (int k = 0; k < 8; ++k) {
            // Line pictures are numbered from 0 and the first gap ends the series. Even ones get
            // the blue at full strength, odd ones the yellow at 0.75.
            const SurfacePtr line = Load(root, "sprites/_themes/common/board_lines_" + std::to_string(k));
            if (!line) break;
            PaintFitted(cr, line.get(), x, boardsTop, BOARD_W, BOARD_H, lineColors[k % 2],
                        k % 2 ? 0.75 : 1.0);
        }
        if (const SurfacePtr shadow = Load(root, "sprites/_themes/common/board_shadow")) {
            PaintFitted(cr, shadow.get(), x, boardsTop, BOARD_W, BOARD_H);
        }
        Label(cr, "board with two-colour lines", x, boardsTop + BOARD_H, BOARD_W);
    }

    cairo_destroy(cr);
    // Writing a surface that is in an error state returns that status, so a failed creation also
    // ends up as false here.
    const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace artgen
