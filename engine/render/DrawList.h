// What the engine hands to the backend each rendered frame: the items to draw, in order (world
// sprites first, then the UI), in window pixels with the origin at the top-left and y down.
// Quads carry four vertices (top-left, top-right, bottom-right, bottom-left of the source
// rectangle, possibly rotated), texture coordinates and a tint; a quad without a texture is a
// solid fill of its tint. Text items carry the text, font, pixel size, colour, box and alignment;
// the backend lays the text out. Items may carry a clip rectangle. The list is rebuilt in place
// every frame and is valid until the next one.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Label.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct DrawVertex {
    Vector2 Position;  // window pixels
    Vector2 UV;        // 0..1, origin top-left of the texture
};

enum class DrawItemKind { Quad, Text };

struct DrawItem {
    DrawItemKind Kind = DrawItemKind::Quad;
    Color Tint;
    bool Clipped = false;
    Rect Clip;  // window pixels, when Clipped

    // Quad
    const Texture* Image = nullptr;  // null: a solid fill
    DrawVertex Vertices[4];

    // Text
    Rect Box;  // window pixels, axis-aligned
    float PixelSize = 0;
    TextAlignment Alignment = TextAlignment::MiddleCenter;
    bool Bold = false;
    bool Wrap = true;
    uint32_t TextOffset = 0, TextLength = 0;
    uint32_t FontOffset = 0, FontLength = 0;
};

class DrawList {
public:
    Vector2Int WindowSize;
    Rect Viewport;     // the letterboxed 9:16 area, window pixels
    Color Background;  // clear colour of the world area (black outside it)
    // Where the world shows, window pixels: with a camera the whole window, so a window of another
    // shape than 9:16 shows the world past the viewport. Empty: the viewport.
    Rect WorldArea;
    // The first WorldItemCount items are the world's, kept to the world area; the rest (the UI)
    // are kept to the viewport.
    size_t WorldItemCount = 0;
    std::vector<DrawItem> Items;

    std::string_view TextOf(const DrawItem& item) const {
        return {_strings.data() + item.TextOffset, item.TextLength};
    }
    std::string_view FontOf(const DrawItem& item) const {
        return {_strings.data() + item.FontOffset, item.FontLength};
    }

    // Builder side: keeps capacity, so a steady frame allocates nothing.
    void Clear() {
        Items.clear();
        WorldItemCount = 0;
        _strings.clear();
    }
    DrawItem& AddQuad() { return Items.emplace_back(); }
    DrawItem& AddText(std::string_view text, std::string_view font);

    // Tests: how many items of a kind, and the first text item showing that text.
    size_t Count(DrawItemKind kind) const;
    const DrawItem* FindText(std::string_view text) const;

private:
    std::string _strings;
};

}  // namespace engine
