/*
 * Paints the game's own adverts with Cairo: a strip and a full page, both built from felt, name,
 * card fan, call pill and tag, plus a round close button. The felt goes down first because it
 * covers the whole area and later shapes simply paint over what is there. The helpers scale their
 * proportions from the size they are given, while the two layouts place them at fixed coordinates.
 * Outside the card helpers, font, colour and line width stay changed on the context, so each step
 * sets its own.
 */
#include "tools/artgen/HouseAdArt.h"

#include <algorithm>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

const std::string NAME = "Pişti";

// Taking alpha apart from the colour lets the same stops serve opaque gradients and the glow that
// fades to nothing.
void AddStop(cairo_pattern_t* pattern, double offset, const Rgb& color, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.R, color.G, color.B, alpha);
}

// Deep felt, lighter in the middle, over the whole rectangle.
void PaintFelt(cairo_t* cr, double w, double h) {
    // Past the outer radius Cairo pads with the last stop's colour, so corners beyond it still get
    // dark felt.
    cairo_pattern_t* felt =
        cairo_pattern_create_radial(w / 2, h * 0.42, 0, w / 2, h * 0.42, std::max(w, h) * 0.75);
    AddStop(felt, 0.0, palette::FELT, 1);
    AddStop(felt, 1.0, palette::FELT_DARK.Darker(0.35), 1);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this releases only the one
    // created here.
    cairo_pattern_destroy(felt);
}

// The game's name in gold over a brown outline and a soft shadow, centred on (cx, cy).
void PaintName(cairo_t* cr, double cx, double cy, double inkHeight) {
    const double size = Text::SizeForInkHeight(cr, FontStyle::Bold, NAME, inkHeight);
    Text::SetFont(cr, FontStyle::Bold, size);
    // The stroke is twice this wide because half of it falls inside the letters, where the gold
    // covers it. An ink height of 150 gives 13.5, a stroke of 27 and 13.5 showing outside.
    const double outline = std::max(2.0, inkHeight * 0.09);
    // Round joins stop sharp letter corners from growing spikes under so wide a stroke. The
    // setting outlives this call.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Text::PathCentred(cr, NAME, cx, cy + outline * 0.7);
    SetColor(cr, palette::SUIT_BLACK, 0.35);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke(cr);
    Text::PathCentred(cr, NAME, cx, cy);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, outline * 2);
    // Preserving the path lets the gold fill the same letters. It must follow the stroke, or the
    // brown would eat into them.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - inkHeight / 2, 0, cy + inkHeight / 2);
    AddStop(gold, 0.0, palette::GOLD_LIGHT, 1);
    AddStop(gold, 0.5, palette::GOLD, 1);
    AddStop(gold, 1.0, palette::GOLD_DEEP, 1);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
}

void PaintLine(cairo_t* cr, const std::string& text, FontStyle style, double inkHeight, double cx, double cy,
               const Rgb& color) {
    // The size is worked out from the wording as well as the style, so a changed text may come out
    // at a different font size.
    Text::SetFont(cr, style, Text::SizeForInkHeight(cr, style, text, inkHeight));
    Text::PathCentred(cr, text, cx, cy);
    SetColor(cr, color);
    cairo_fill(cr);
}

// A card face w wide, its centre at (cx, cy), turned by angle (radians): the rank in its corner
// and the suit large in the middle.
void PaintCard(cairo_t* cr, double cx, double cy, double w, double angle, const std::string& rank,
               Suit suit) {
    const double h = w * 1.4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Drawn after the rotation, so the shadow's offset turns with the card instead of always
    // falling straight down.
    Shapes::RoundedRect(cr, -w / 2 + w * 0.03, -h / 2 + w * 0.05, w, h, w * 0.09);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, -w / 2, -h / 2, w, h, w * 0.09);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::CARD_EDGE);
    cairo_set_line_width(cr, std::max(1.0, w * 0.015));
    cairo_stroke(cr);
    const bool red = suit == Suit::Diamond || suit == Suit::Heart;
    const Rgb ink = red ? palette::SUIT_RED : palette::SUIT_BLACK;
    // Offsets run from the card's centre, now the origin. For w = 170 the height is 238 and the
    // rank sits at (-51, -85.7), inside the corner at (-85, -119).
    PaintLine(cr, rank, FontStyle::Bold, w * 0.2, -w * 0.3, -h * 0.36, ink);
    Shapes::SuitSymbol(cr, suit, -w * 0.3, -h * 0.2, w * 0.14);
    SetColor(cr, ink);
    cairo_fill(cr);
    Shapes::SuitSymbol(cr, suit, 0, h * 0.08, w * 0.5);
    SetColor(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Four cards fanned around a point below them, a jack on top.
void PaintFan(cairo_t* cr, double cx, double cy, double cardWidth) {
    const struct {
        const char* Rank;
        artgen::Suit Kind;
        double Angle;
    } cards[] = {{"A", Suit::Spade, -0.42},
                 {"10", Suit::Diamond, -0.14},
                 {"2", Suit::Club, 0.14},
                 {"J", Suit::Heart, 0.42}};
    // The pivot lies this far below (cx, cy), so an unturned card would be centred exactly there.
    // With cards 170 wide the radius is 272, and the jack at 0.42 radians lands about 111 right
    // and 24 lower.
    const double radius = cardWidth * 1.6;
    // Array order is stacking order: each card overlaps the one before it. Saving and restoring
    // per card keeps the angles from adding up.
    for (const auto& card : cards) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + radius);
        cairo_rotate(cr, card.Angle);
        PaintCard(cr, 0, -radius, cardWidth, 0, card.Rank, card.Kind);
        cairo_restore(cr);
    }
}

// A small "AD" tag, as every advert carries.
void PaintTag(cairo_t* cr, double x, double y, double h) {
    // Here (x, y) is the top left corner, unlike the other helpers, which take a centre.
    const double w = h * 1.7;
    Shapes::RoundedRect(cr, x, y, w, h, h * 0.25);
    SetColor(cr, palette::GOLD);
    cairo_fill(cr);
    PaintLine(cr, "AD", FontStyle::Bold, h * 0.5, x + w / 2, y + h / 2, palette::BROWN.Darker(0.3));
}

// A wooden pill with a cream word: what the advert asks the player to do.
void PaintCall(cairo_t* cr, const std::string& word, double cx, double cy, double w, double h) {
    // The darker copy sits 8% of the height lower, so only its bottom edge shows, as the pill's
    // thickness. The corner radius of h / 2 makes the round ends and needs w to be at least h.
    Shapes::RoundedRect(cr, cx - w / 2, cy - h / 2 + h * 0.08, w, h, h / 2);
    SetColor(cr, palette::BROWN.Darker(0.4));
    cairo_fill(cr);
    Shapes::RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, cy - h / 2, 0, cy + h / 2);
    AddStop(wood, 0.0, palette::BROWN_LIGHT, 1);
    AddStop(wood, 1.0, palette::BROWN, 1);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, std::max(2.0, h * 0.06));
    cairo_stroke(cr);
    PaintLine(cr, word, FontStyle::Bold, h * 0.36, cx, cy, palette::CARD_FACE);
}

}  // namespace

// Only the felt and the rules follow the width constant; the fan, name, line, pill and tag have
// fixed positions and must be moved by hand if the size changes.
void HouseAdArt::PaintBanner(cairo_t* cr) {
    const double w = BANNER_WIDTH;
    const double h = BANNER_HEIGHT;
    PaintFelt(cr, w, h);
    // A gold rule along the top edge parts the strip from the table.
    cairo_rectangle(cr, 0, 0, w, 4);
    SetColor(cr, palette::GOLD);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 4, w, 2);
    SetColor(cr, palette::BROWN, 0.6);
    cairo_fill(cr);

    PaintFan(cr, 78, 48, 34);
    // The name is 42 high around 44, so it ends near 65 and leaves room for the line centred on
    // 80.
    PaintName(cr, 250, 44, 42);
    PaintLine(cr, "Take the pile, make a pişti!", FontStyle::Regular, 15, 250, 80, palette::CARD_FACE);
    PaintCall(cr, "PLAY", 610, 54, 150, 54);
    PaintTag(cr, 6, 10, 20);
}

void HouseAdArt::PaintInterstitial(cairo_t* cr) {
    const double w = INTERSTITIAL_WIDTH;
    const double h = INTERSTITIAL_HEIGHT;
    PaintFelt(cr, w, h);
    // Soft gold light behind the cards.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, 560, 0, w / 2, 560, 360);
    // Zero alpha at the outer stop means the full-page fill below leaves the felt untouched beyond
    // 360 from the centre.
    AddStop(glow, 0.0, palette::GOLD_LIGHT, 0.35);
    AddStop(glow, 1.0, palette::GOLD, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // A thin gold frame inside the edge.
    Shapes::RoundedRect(cr, 22, 22, w - 44, h - 44, 28);
    SetColor(cr, palette::GOLD, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    PaintName(cr, w / 2, 290, 150);
    PaintLine(cr, "the Turkish fishing game", FontStyle::Regular, 30, w / 2, 420, palette::CARD_FACE);
    // The tilted outer cards reach down to about 807, which clears the text centred on 900.
    PaintFan(cr, w / 2, 640, 170);
    PaintLine(cr, "Every pişti unlocks new tables", FontStyle::Bold, 30, w / 2, 900, palette::GOLD_LIGHT);
    PaintLine(cr, "and card backs in the theme shop.", FontStyle::Regular, 26, w / 2, 950,
              palette::CARD_FACE);
    PaintCall(cr, "PLAY NOW", w / 2, 1090, 360, 100);
    PaintTag(cr, 48, 48, 40);
}

void HouseAdArt::PaintClose(cairo_t* cr) {
    const double c = CLOSE_SIZE / 2.0;
    // Everything must stay inside the square: the shadow ends 2 short of the bottom, and the disc
    // with half its rim ends 3.25 short of each side.
    Shapes::Circle(cr, c, c + 2, c - 4);
    SetColor(cr, palette::SUIT_BLACK, 0.35);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, c - 5);
    SetColor(cr, palette::SUIT_BLACK.Mix(palette::FELT_DARK, 0.3), 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::CARD_FACE);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    const double arm = c * 0.36;
    // Both strokes of the cross form one path and are stroked together, so their crossing is
    // painted once.
    cairo_move_to(cr, c - arm, c - arm);
    cairo_line_to(cr, c + arm, c + arm);
    cairo_move_to(cr, c + arm, c - arm);
    cairo_line_to(cr, c - arm, c + arm);
    // Cairo reads the cap when stroking, so setting it after the path is built still rounds all
    // four ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

}  // namespace artgen
