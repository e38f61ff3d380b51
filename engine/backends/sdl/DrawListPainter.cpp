#include "engine/backends/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/PictureCopy.h"
#include "engine/render/DrawList.h"
#include "engine/sprite/Texture.h"

namespace engine {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.R), Channel(color.G), Channel(color.B), Channel(color.A)};
}

// Rounds each edge to the nearest pixel, so clip rectangles that meet leave neither gap nor overlap.
SDL_Rect PixelRect(float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x1)), bottom = static_cast<int>(std::lround(y1));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Drawn pixels per logical texture pixel along the quad's two edges, the larger of the two.
float DrawScaleOf(const DrawItem& item, const Texture& texture, float scaleX, float scaleY) {
    const DrawVertex* v = item.Vertices;
    const auto edge = [&](const DrawVertex& a, const DrawVertex& b) {
        const float screen =
            std::hypot((b.Position.X - a.Position.X) * scaleX, (b.Position.Y - a.Position.Y) * scaleY);
        const float texels =
            std::hypot((b.UV.X - a.UV.X) * texture.Width(), (b.UV.Y - a.UV.Y) * texture.Height());
        return texels > 0 ? screen / texels : 0.0f;
    };
    return std::max(edge(v[0], v[1]), edge(v[0], v[3]));
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Whether the quad shows its whole picture the right way round, so it can be copied from a copy
// scaled to its drawn size.
bool ShowsWholePicture(const DrawItem& item) {
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    const DrawVertex* v = item.Vertices;
    return near(v[0].UV.X, 0) && near(v[0].UV.Y, 0) && near(v[1].UV.X, 1) && near(v[1].UV.Y, 0) &&
           near(v[2].UV.X, 1) && near(v[2].UV.Y, 1) && near(v[3].UV.X, 0) && near(v[3].UV.Y, 1);
}

// Where a textured rectangle goes, in output pixels.
struct Placement {
    float Width = 0, Height = 0, CentreX = 0, CentreY = 0;
    double Angle = 0;  // degrees clockwise
    int Flip = 0;      // SDL_RendererFlip bits, applied before turning
    bool Upright = false;
    int PixelW = 0, PixelH = 0;  // the box of whole pixels it is drawn from
    int CopyW = 0, CopyH = 0;    // the sized copy it is drawn from
};
enum class Shape { NotRectangle, TooSmall, Rectangle };

// Whether the quad is a rectangle whose texture coordinates run along its own sides, and where it
// goes.
Shape PlaceRectangle(const SDL_Vertex (&v)[4], Placement& p) {
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    // Texture coordinates along the rectangle's own axes...
    if (!near(v[0].tex_coord.y, v[1].tex_coord.y) || !near(v[3].tex_coord.y, v[2].tex_coord.y) ||
        !near(v[0].tex_coord.x, v[3].tex_coord.x) || !near(v[1].tex_coord.x, v[2].tex_coord.x)) {
        return Shape::NotRectangle;
    }
    // ...and a parallelogram with a right angle.
    const float ax = v[1].position.x - v[0].position.x, ay = v[1].position.y - v[0].position.y;
    const float bx = v[3].position.x - v[0].position.x, by = v[3].position.y - v[0].position.y;
    p.Width = std::hypot(ax, ay), p.Height = std::hypot(bx, by);
    if (p.Width < 0.5f || p.Height < 0.5f) return Shape::TooSmall;
    if (std::fabs(ax * bx + ay * by) > 1e-3f * p.Width * p.Height) return Shape::NotRectangle;
    if (std::hypot(v[2].position.x - (v[1].position.x + bx), v[2].position.y - (v[1].position.y + by)) >
        0.01f) {
        return Shape::NotRectangle;
    }
    p.Flip = (v[1].tex_coord.x < v[0].tex_coord.x ? SDL_FLIP_HORIZONTAL : 0) |
             (v[3].tex_coord.y < v[0].tex_coord.y ? SDL_FLIP_VERTICAL : 0);
    // A mirrored quad (its second edge turned the other way round) is a vertical flip.
    if (ax * by - ay * bx < 0) p.Flip ^= SDL_FLIP_VERTICAL;
    p.Angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979323846;
    p.CentreX = (v[0].position.x + v[2].position.x) / 2, p.CentreY = (v[0].position.y + v[2].position.y) / 2;
    p.Upright = p.Flip == 0 && std::fabs(p.Angle) < 0.01;
    // The software renderer turns a picture into a box of whole pixels, its size cut down.
    p.PixelW = p.Upright ? static_cast<int>(std::lround(p.Width)) : static_cast<int>(p.Width);
    p.PixelH = p.Upright ? static_cast<int>(std::lround(p.Height)) : static_cast<int>(p.Height);
    // A turned card measures a hair over or under its size by its angle (269.9999 or 270.0001,
    // 112.4999 or 112.5001); its copy is made at the size rounded from the nearest 1/64 pixel and
    // turned into the cut-down box, so a turning card is scaled and held at one size, not at every
    // pixel either side of it.
    const auto copySize = [](float size) {
        return static_cast<int>(std::lround(std::round(size * 64) / 64));
    };
    p.CopyW = copySize(p.Width), p.CopyH = copySize(p.Height);
    return Shape::Rectangle;
}

// Where an upright picture's box of pixels goes.
SDL_Rect UprightTarget(const Placement& p) {
    return {static_cast<int>(std::lround(p.CentreX - p.Width / 2)),
            static_cast<int>(std::lround(p.CentreY - p.Height / 2)), p.PixelW, p.PixelH};
}

// Where a turned one's box goes before turning.
SDL_FRect TurnedTarget(const Placement& p) {
    return {p.CentreX - p.Width / 2, p.CentreY - p.Height / 2, static_cast<float>(p.PixelW),
            static_cast<float>(p.PixelH)};
}

// More regions than this are merged, the pair that wastes least first.
constexpr size_t MAX_REGIONS = 24;
// Two overlapping regions become their bounding box when it adds at most this share of its area
// to what they cover; otherwise the new one is cut into the pieces the other leaves.
constexpr long long MERGE_WASTE = 8;  // one eighth

long long Area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

// Pixels the bounding box of a and b holds beyond a and b.
long long Waste(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    const long long shared = SDL_IntersectRect(&a, &b, &both) ? Area(both) : 0;
    return Area(Union(a, b)) - (Area(a) + Area(b) - shared);
}
// Filtering and rounding may reach this far past an item's corners.
constexpr int BLEED = 2;

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer)
    : _renderer(renderer), _textures(renderer), _texts(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawListPainter::~DrawListPainter() = default;

void DrawListPainter::Reset() {
    _turned.clear();
    _opaque.clear();
    _textures.Clear();
    _texts.Clear();
    _last.clear();
    _full = true;
}

long long DrawListPainter::RepaintedPixels() const {
    long long pixels = 0;
    for (const SDL_Rect& r : _regions) pixels += static_cast<long long>(r.w) * r.h;
    return pixels;
}

DrawListPainter::ItemKey DrawListPainter::KeyOf(const DrawList& list, const DrawItem& item) const {
    ItemKey key;
    key.Kind = item.Kind;
    key.Tint[0] = item.Tint.R, key.Tint[1] = item.Tint.G, key.Tint[2] = item.Tint.B,
    key.Tint[3] = item.Tint.A;
    key.Clipped = item.Clipped;
    if (item.Clipped) {
        key.Clip[0] = item.Clip.X, key.Clip[1] = item.Clip.Y, key.Clip[2] = item.Clip.Width,
        key.Clip[3] = item.Clip.Height;
    }
    if (item.Kind == DrawItemKind::Quad) {
        key.Image = item.Image;
        // With the software renderer a picture shown whole is drawn from whole pixels: upright
        // at its snapped box, turned from its box's whole-pixel corner. A move within a pixel
        // (the end of an eased flight) changes none of its pixels.
        SDL_Vertex v[4];
        Placement place;
        if (_software && item.Image && ShowsWholePicture(item) &&
            (VerticesOf(item, v), PlaceRectangle(v, place) == Shape::Rectangle)) {
            key.Snapped = true;
            if (place.Upright) {
                const SDL_Rect target = UprightTarget(place);
                key.Geometry[0] = static_cast<float>(target.x),
                key.Geometry[1] = static_cast<float>(target.y);
            } else {
                const SDL_FRect target = TurnedTarget(place);
                key.Geometry[0] = static_cast<float>(static_cast<int>(target.x));
                key.Geometry[1] = static_cast<float>(static_cast<int>(target.y));
                key.Angle = place.Angle, key.Flip = place.Flip;
            }
            key.Geometry[2] = static_cast<float>(place.PixelW),
            key.Geometry[3] = static_cast<float>(place.PixelH);
            key.Geometry[4] = static_cast<float>(place.CopyW),
            key.Geometry[5] = static_cast<float>(place.CopyH);
            return key;
        }
        for (int i = 0; i < 4; ++i) {
            const DrawVertex& d = item.Vertices[i];
            key.Geometry[4 * i] = d.Position.X, key.Geometry[4 * i + 1] = d.Position.Y;
            key.Geometry[4 * i + 2] = d.UV.X, key.Geometry[4 * i + 3] = d.UV.Y;
        }
    } else {
        key.Geometry[0] = item.Box.X, key.Geometry[1] = item.Box.Y, key.Geometry[2] = item.Box.Width,
        key.Geometry[3] = item.Box.Height, key.Geometry[4] = item.PixelSize;
        const std::hash<std::string_view> hash;
        key.Text = hash(list.TextOf(item)) * 31 + hash(list.FontOf(item));
        key.Style = static_cast<int>(item.Alignment) * 4 + (item.Bold ? 2 : 0) + (item.Wrap ? 1 : 0);
    }
    return key;
}

void DrawListPainter::SetOutput(SDL_Surface* output) {
    _output = output && _software && TurnedCopy::CanDrawInto(*output) ? output : nullptr;
}

void DrawListPainter::Paint(const DrawList& list) {
    BeginOutput(list);
    if (!_software) {
        _regions.assign(1, SDL_Rect{0, 0, _outW, _outH});
        PaintRegion(list, _regions[0], false);
        SDL_RenderSetClipRect(_renderer, nullptr);
        _textures.EndFrame();
        _texts.EndFrame();
        return;
    }
    Describe(list);
    const bool sameOutput = !_full && _lastW == _outW && _lastH == _outH &&
                            SameRect(_lastViewport, _viewport) && SameRect(_lastWorld, _world) &&
                            _lastBackground.R == list.Background.R &&
                            _lastBackground.G == list.Background.G && _lastBackground.B == list.Background.B;
    _regions.clear();
    if (sameOutput) {
        FindDamage();
    } else {
        _regions.push_back({0, 0, _outW, _outH});
    }
    for (const SDL_Rect& region : _regions) PaintRegion(list, region, sameOutput);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // What shows but was not repainted keeps its sized copy: dropped, it would be decoded and
    // scaled again the next time something passes over it.
    for (size_t i = 0; i < list.Items.size(); ++i) {
        const Placed& placed = _current[i];
        if (placed.Key.Snapped && placed.Bounds.w > 0 && placed.Bounds.h > 0)
            _textures.KeepSized(*list.Items[i].Image, static_cast<int>(placed.Key.Geometry[4]),
                                static_cast<int>(placed.Key.Geometry[5]));
    }
    _last.swap(_current);
    _full = false;
    _lastW = _outW, _lastH = _outH;
    _lastViewport = _viewport;
    _lastWorld = _world;
    _lastBackground = list.Background;
    ForgetTurned();
    _textures.EndFrame(!sameOutput);
    _texts.EndFrame();
}

void DrawListPainter::BeginOutput(const DrawList& list) {
    SDL_GetRendererOutputSize(_renderer, &_outW, &_outH);
    _scaleX =
        list.WindowSize.X > 0 ? static_cast<float>(_outW) / static_cast<float>(list.WindowSize.X) : 1.0f;
    _scaleY =
        list.WindowSize.Y > 0 ? static_cast<float>(_outH) / static_cast<float>(list.WindowSize.Y) : 1.0f;
    const Rect& view = list.Viewport;
    _viewport = view.Width > 0 ? PixelRect(view.X * _scaleX, view.Y * _scaleY,
                                           (view.X + view.Width) * _scaleX, (view.Y + view.Height) * _scaleY)
                               : SDL_Rect{0, 0, _outW, _outH};
    const Rect& world = list.WorldArea;
    _world = world.Width > 0
                 ? Intersect(PixelRect(world.X * _scaleX, world.Y * _scaleY,
                                       (world.X + world.Width) * _scaleX, (world.Y + world.Height) * _scaleY),
                             {0, 0, _outW, _outH})
                 : _viewport;
    _worldEnd = list.Items.data() + std::min(list.WorldItemCount, list.Items.size());
    _region = {0, 0, _outW, _outH};
}

SDL_Rect DrawListPainter::ClipOf(const DrawItem& item) const {
    SDL_Rect clip = &item < _worldEnd ? _world : _viewport;
    if (item.Clipped) {
        const Rect& c = item.Clip;
        clip = Intersect(clip, PixelRect(c.X * _scaleX, c.Y * _scaleY, (c.X + c.Width) * _scaleX,
                                         (c.Y + c.Height) * _scaleY));
    }
    return clip;
}

void DrawListPainter::Describe(const DrawList& list) {
    _current.resize(list.Items.size());
    for (size_t i = 0; i < list.Items.size(); ++i) {
        const DrawItem& item = list.Items[i];
        Placed& placed = _current[i];
        placed.Key = KeyOf(list, item);
        placed.Whole = false;
        placed.Bounds = {0, 0, 0, 0};
        if (item.Tint.A <= 0) continue;
        SDL_Rect box{};
        if (item.Kind == DrawItemKind::Quad) {
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            for (const DrawVertex& d : item.Vertices) {
                minX = std::min(minX, d.Position.X * _scaleX), maxX = std::max(maxX, d.Position.X * _scaleX);
                minY = std::min(minY, d.Position.Y * _scaleY), maxY = std::max(maxY, d.Position.Y * _scaleY);
            }
            const int left = static_cast<int>(std::floor(minX)) - BLEED;
            const int top = static_cast<int>(std::floor(minY)) - BLEED;
            box = {left, top, static_cast<int>(std::ceil(maxX)) + BLEED - left,
                   static_cast<int>(std::ceil(maxY)) + BLEED - top};
            placed.Whole = item.Image && !ShowsWholePicture(item);
        } else {
            if (!PlaceText(list, item, box).Handle) continue;
        }
        placed.Bounds = Intersect(box, ClipOf(item));
    }
}

void DrawListPainter::FindDamage() {
    // The items of both frames matched in order; what is left over changed its pixels.
    constexpr size_t LOOKAHEAD = 16;
    const auto damage = [&](const Placed& placed) { AddRegion(placed.Bounds); };
    size_t i = 0, j = 0;
    while (i < _last.size() && j < _current.size()) {
        if (_last[i].Key == _current[j].Key) {
            ++i, ++j;
            continue;
        }
        size_t a = 0, b = 0;
        for (size_t k = 1; k <= LOOKAHEAD && i + k < _last.size() && !a; ++k)
            if (_last[i + k].Key == _current[j].Key) a = k;
        for (size_t k = 1; k <= LOOKAHEAD && j + k < _current.size() && !b; ++k)
            if (_current[j + k].Key == _last[i].Key) b = k;
        if (a && (!b || a <= b)) {
            for (size_t k = 0; k < a; ++k) damage(_last[i + k]);  // gone
            i += a;
        } else if (b) {
            for (size_t k = 0; k < b; ++k) damage(_current[j + k]);  // new
            j += b;
        } else {
            damage(_last[i++]);  // changed
            damage(_current[j++]);
        }
    }
    for (; i < _last.size(); ++i) damage(_last[i]);
    for (; j < _current.size(); ++j) damage(_current[j]);

    // A picture stretched in part is repainted whole wherever a region touches it.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Placed& placed : _current) {
            if (!placed.Whole || placed.Bounds.w <= 0) continue;
            for (const SDL_Rect& region : _regions) {
                if (Overlap(region, placed.Bounds) && !Contains(region, placed.Bounds)) {
                    AddRegion(placed.Bounds, true);
                    grown = true;
                    break;
                }
            }
        }
    }
}

void DrawListPainter::AddRegion(SDL_Rect rect, bool whole) {
    // Regions never overlap, so no pixel is painted twice. A rectangle that must be painted
    // whole, and one whose bounding box with a region it meets wastes little, merge with it;
    // otherwise only the pieces of it outside that region are added (two cards far apart on a
    // diagonal are not painted as the box around both).
    _pieces.assign(1, Intersect(rect, {0, 0, _outW, _outH}));
    while (!_pieces.empty()) {
        SDL_Rect piece = _pieces.back();
        _pieces.pop_back();
        if (piece.w <= 0 || piece.h <= 0) continue;
        bool placed = true;
        for (size_t k = 0; k < _regions.size();) {
            const SDL_Rect region = _regions[k];
            if (!Overlap(region, piece)) {
                ++k;
                continue;
            }
            if (Contains(region, piece) && !whole) {
                placed = false;
                break;
            }
            if (whole || Waste(region, piece) * MERGE_WASTE <= Area(Union(region, piece))) {
                piece = Union(piece, region);
                _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(k));
                k = 0;
                continue;
            }
            // The bands above and below the region, then the parts beside it.
            const int top = std::max(piece.y, region.y);
            const int bottom = std::min(piece.y + piece.h, region.y + region.h);
            _pieces.push_back({piece.x, piece.y, piece.w, top - piece.y});
            _pieces.push_back({piece.x, bottom, piece.w, piece.y + piece.h - bottom});
            _pieces.push_back({piece.x, top, region.x - piece.x, bottom - top});
            _pieces.push_back(
                {region.x + region.w, top, piece.x + piece.w - region.x - region.w, bottom - top});
            placed = false;
            break;
        }
        if (placed) _regions.push_back(piece);
    }
    // Too many: the pair whose box wastes least becomes its box, until few enough (what merging
    // makes overlap is merged in too).
    while (_regions.size() > MAX_REGIONS) {
        size_t a = 0, b = 1;
        long long least = -1;
        for (size_t i = 0; i < _regions.size(); ++i)
            for (size_t j = i + 1; j < _regions.size(); ++j) {
                const long long waste = Waste(_regions[i], _regions[j]);
                if (least < 0 || waste < least) least = waste, a = i, b = j;
            }
        const SDL_Rect both = Union(_regions[a], _regions[b]);
        _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(b));
        _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(a));
        AddRegion(both, true);
    }
}

void DrawListPainter::PaintRegion(const DrawList& list, const SDL_Rect& region, bool filter) {
    _region = region;
    if (_software) FindShown(list);
    SDL_RenderSetClipRect(_renderer, &_region);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // Black bars around the world, its background inside: each pixel filled once, and only where
    // no opaque picture (the felt) will cover it.
    const auto fill = [&](const SDL_Rect& rect) {
        if (!_software) {
            SDL_RenderFillRect(_renderer, &rect);
            return;
        }
        _fills.clear();
        if (_cover.Uncovered(rect, _fills) > 0)
            SDL_RenderFillRects(_renderer, _fills.data(), static_cast<int>(_fills.size()));
    };
    const SDL_Rect inside = Intersect(_region, _world);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    if (inside.w <= 0 || inside.h <= 0) {
        fill(_region);
    } else {
        const int left = _region.x, right = _region.x + _region.w, top = _region.y,
                  bottom = _region.y + _region.h;
        const int insideRight = inside.x + inside.w, insideBottom = inside.y + inside.h;
        const SDL_Rect bars[] = {{left, top, _region.w, inside.y - top},
                                 {left, insideBottom, _region.w, bottom - insideBottom},
                                 {left, inside.y, inside.x - left, inside.h},
                                 {insideRight, inside.y, right - insideRight, inside.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) fill(bar);
        const SDL_Color background = ToSdl(list.Background);
        SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
        fill(inside);
    }

    // Solid fills blend by the renderer's draw mode (textured ones by their texture's).
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _clipValid = false;
    _batchTexture = nullptr;
    for (size_t i = 0; i < list.Items.size(); ++i) {
        const DrawItem& item = list.Items[i];
        if (item.Tint.A <= 0) continue;
        if (filter && !Overlap(_current[i].Bounds, _region)) continue;
        if (_software) {
            const Shown& shown = _shown[i];
            if (shown.Hidden) continue;
            _drawing = shown.Partly ? &shown : nullptr;
        }
        if (item.Kind == DrawItemKind::Quad) {
            AddQuad(item);
        } else {
            DrawText(list, item);
        }
    }
    _drawing = nullptr;
    Flush();
}

void DrawListPainter::FindShown(const DrawList& list) {
    _shown.assign(list.Items.size(), Shown{});
    _parts.clear();
    _cover.Reset(_region);
    for (size_t i = list.Items.size(); i-- > 0;) {
        const DrawItem& item = list.Items[i];
        const SDL_Rect& bounds = _current[i].Bounds;
        if (item.Tint.A <= 0 || !Overlap(bounds, _region)) continue;
        Shown& shown = _shown[i];
        shown.First = _parts.size();
        shown.Count = _cover.Uncovered(bounds, _parts);
        shown.Hidden = shown.Count == 0;
        if (shown.Hidden) continue;
        shown.Partly = shown.Count > 1 || !SameRect(_parts[shown.First], Intersect(bounds, _region));
        _opaqueRects.clear();
        OpaqueRects(item, _opaqueRects);
        for (const SDL_Rect& rect : _opaqueRects) _cover.Cover(rect);
    }
}

void DrawListPainter::OpaqueRects(const DrawItem& item, std::vector<SDL_Rect>& rects) {
    // Only the painter's own copies are known to write an opaque picture's pixels without
    // reading what lies beneath; a tint of full alpha (the felt's colour) keeps them opaque.
    if (!_output || item.Kind != DrawItemKind::Quad || !item.Image || !ShowsWholePicture(item)) return;
    if (ToSdl(item.Tint).a != 255) return;
    // Placed as AddQuad and CopyRectangle place it.
    SDL_Vertex v[4];
    VerticesOf(item, v);
    Placement place;
    if (PlaceRectangle(v, place) != Shape::Rectangle) return;
    const int w = place.CopyW, h = place.CopyH;
    // Its sized copy, made as AddQuad makes it (no decoded picture is asked for once it exists;
    // one byte per pixel for a picture of few colours drawn upright).
    const SDL_Surface* pixels = _textures.SizedPixels(*item.Image, w, h, place.Upright);
    if (!pixels) return;
    OpaqueParts& found = _opaque[SizeKey{item.Image->Id(), w, h}];
    if (found.Pixels != pixels) {
        found.Pixels = pixels;
        found.Count = PictureCopy::OpaqueParts(*pixels, found.Parts);
    }
    found.LastFrame = _frame;

    const SDL_Rect clip = Intersect(ClipOf(item), _region);
    const auto add = [&](const SDL_Rect& placed) {
        const SDL_Rect rect = Intersect(placed, clip);
        if (rect.w > 0 && rect.h > 0) rects.push_back(rect);
    };
    if (place.Upright) {
        const SDL_Rect target = UprightTarget(place);
        for (int k = 0; k < found.Count; ++k) {
            const SDL_Rect& part = found.Parts[k];
            add({target.x + part.x, target.y + part.y, part.w, part.h});
        }
        return;
    }
    // Drawn by TurnedCopy: a band of rows to each row of the region's tiles, so that the corners
    // of a turned card on top hide what lies beneath them as its middle does.
    const SDL_FRect target = TurnedTarget(place);
    const size_t first = rects.size();
    for (int k = 0; k < found.Count; ++k)
        TurnedCopy::Inside(*pixels, target, place.Angle, place.Flip, found.Parts[k], _region, CoverGrid::TILE,
                           rects);
    size_t kept = first;
    for (size_t k = first; k < rects.size(); ++k) {
        const SDL_Rect rect = Intersect(rects[k], clip);
        if (rect.w > 0 && rect.h > 0) rects[kept++] = rect;
    }
    rects.resize(kept);
}

template <class DrawFunction>
void DrawListPainter::DrawIntoOutput(const DrawFunction& draw) {
    SDL_RenderSetClipRect(_renderer, &_clip);
    SDL_RenderFlush(_renderer);
    if (!_drawing) {
        draw(_clip);
        return;
    }
    for (size_t k = 0; k < _drawing->Count; ++k) {
        const SDL_Rect part = Intersect(_parts[_drawing->First + k], _clip);
        if (part.w > 0 && part.h > 0) draw(part);
    }
}

bool DrawListPainter::UseClip(const DrawItem& item) {
    const SDL_Rect clip = Intersect(ClipOf(item), _region);
    if (clip.w <= 0 || clip.h <= 0) return false;
    if (!_clipValid || !SameRect(clip, _clip)) {
        Flush();
        _clip = clip;
        _clipValid = true;
        SDL_RenderSetClipRect(_renderer, &_clip);
    }
    return true;
}

void DrawListPainter::VerticesOf(const DrawItem& item, SDL_Vertex (&v)[4]) const {
    const SDL_Color color = ToSdl(item.Tint);
    for (int i = 0; i < 4; ++i) {
        const DrawVertex& d = item.Vertices[i];
        v[i] = {{d.Position.X * _scaleX, d.Position.Y * _scaleY}, color, {d.UV.X, d.UV.Y}};
    }
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    if (near(v[0].position.y, v[1].position.y) && near(v[3].position.y, v[2].position.y) &&
        near(v[0].position.x, v[3].position.x) && near(v[1].position.x, v[2].position.x)) {
        const float left = std::round(v[0].position.x), right = std::round(v[1].position.x);
        const float top = std::round(v[0].position.y), bottom = std::round(v[3].position.y);
        v[0].position = {left, top};
        v[1].position = {right, top};
        v[2].position = {right, bottom};
        v[3].position = {left, bottom};
    }
}

void DrawListPainter::AddQuad(const DrawItem& item) {
    if (!UseClip(item)) return;
    // Quads wholly outside the clip (a card still off screen) are dropped before their picture
    // is decoded.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const DrawVertex& d : item.Vertices) {
        minX = std::min(minX, d.Position.X * _scaleX), maxX = std::max(maxX, d.Position.X * _scaleX);
        minY = std::min(minY, d.Position.Y * _scaleY), maxY = std::max(maxY, d.Position.Y * _scaleY);
    }
    if (maxX <= static_cast<float>(_clip.x) || minX >= static_cast<float>(_clip.x + _clip.w) ||
        maxY <= static_cast<float>(_clip.y) || minY >= static_cast<float>(_clip.y + _clip.h)) {
        return;
    }
    SDL_Vertex v[4];
    VerticesOf(item, v);
    // A picture shown whole by the software renderer comes from its sized copy, which needs no
    // decoded picture once made.
    const bool picture = item.Image && !item.Image->File().empty();
    if (picture && _software && ShowsWholePicture(item) && CopyRectangle(item, nullptr, v)) return;
    SDL_Texture* texture =
        picture ? _textures.Get(*item.Image, DrawScaleOf(item, *item.Image, _scaleX, _scaleY)) : nullptr;
    // A picture that cannot be shown is left out rather than drawn as a block of its tint;
    // a texture without a file is a plain fill by design.
    if (picture && !texture) return;
    if (texture && _software && CopyRectangle(item, texture, v)) return;

    if (texture != _batchTexture) {
        Flush();
        _batchTexture = texture;
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), std::begin(v), std::end(v));
    for (int index : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + index);
}

bool DrawListPainter::CopyRectangle(const DrawItem& item, SDL_Texture* texture, const SDL_Vertex (&v)[4]) {
    Placement place;
    const Shape shape = PlaceRectangle(v, place);
    if (shape == Shape::NotRectangle) return false;
    if (shape == Shape::TooSmall) return true;  // nothing to show
    const double angle = place.Angle;
    const int flip = place.Flip, copyW = place.CopyW, copyH = place.CopyH;
    const bool upright = place.Upright;

    // A picture shown whole comes from its copy scaled to the drawn size: upright it is copied
    // pixel for pixel, turned it is only turned. With the output's pixels at hand the painter's
    // own loops copy it, from the sized copy's pixels; otherwise SDL does, from its texture.
    SDL_Texture* source = texture;
    const SDL_Surface* pixels = nullptr;
    SDL_Rect sourceRect{};
    bool opaque = false;
    bool sized = false;
    if (item.Image && ShowsWholePicture(item)) {
        if (_output) {
            pixels = _textures.SizedPixels(*item.Image, copyW, copyH, upright);
            if (pixels) source = nullptr;
        } else if (SDL_Texture* copy = _textures.Sized(*item.Image, copyW, copyH)) {
            source = copy;
        }
        sized = pixels || source != texture;
        if (sized) {
            sourceRect = {0, 0, copyW, copyH};
            opaque = _textures.IsOpaque(*item.Image);
        }
    }
    if (!sized) {
        if (!texture)
            source = texture = _textures.Get(*item.Image, DrawScaleOf(item, *item.Image, _scaleX, _scaleY));
        if (!texture) return true;  // cannot be shown: left out
        int textureW = 0, textureH = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
        const float u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x, t0 = v[0].tex_coord.y,
                    t1 = v[3].tex_coord.y;
        const auto texel = [](float uv, int size) {
            return static_cast<int>(std::lround(uv * static_cast<float>(size)));
        };
        const int sx0 = texel(std::min(u0, u1), textureW), sx1 = texel(std::max(u0, u1), textureW);
        const int sy0 = texel(std::min(t0, t1), textureH), sy1 = texel(std::max(t0, t1), textureH);
        sourceRect = {sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
    }

    Flush();
    const SDL_Color& color = v[0].color;
    // An opaque picture at full alpha covers what is beneath: nothing to blend.
    const bool unblended = source && opaque && upright && color.a == 255;
    if (source) {
        SDL_SetTextureColorMod(source, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(source, color.a);
        if (unblended) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    }
    if (upright) {
        const SDL_Rect target = UprightTarget(place);
        // A picture shown whole is copied from the pixels of its sized copy straight into the
        // output: its opaque runs unblended, only the rest blended.
        if (pixels) {
            _clips.clear();
            DrawIntoOutput([&](const SDL_Rect& clip) { _clips.push_back(clip); });
            PictureCopy::Draw(*_output, *pixels, target.x, target.y, color, _clips);
        } else {
            SDL_RenderCopy(_renderer, source, &sourceRect, &target);
        }
    } else {
        const SDL_FRect target = TurnedTarget(place);
        if (pixels) {
            // A turned picture shown whole is turned here, only within the clip, from the pixels
            // of its sized copy, straight into the output; SDL would turn its whole box. No turned
            // copy is kept beside the sized one: a region repaints only its part of it.
            DrawIntoOutput([&](const SDL_Rect& clip) {
                TurnedCopy::Draw(*_output, *pixels, target, angle, flip, color, clip);
            });
        } else if (!CopyTurned(item, source, sourceRect, target, angle, flip, color)) {
            SDL_RenderCopyExF(_renderer, source, &sourceRect, &target, angle, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
    // Drawing commands keep the tint they were queued with; geometry expects an untinted texture.
    if (source) {
        if (unblended) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
    }
    return true;
}

DrawListPainter::TurnedKey DrawListPainter::TurnedKeyOf(const DrawItem& item, const SDL_Rect& sourceRect,
                                                        const SDL_FRect& target, double angle, int flip,
                                                        SDL_Color tint) {
    return {item.Image->Id(),
            static_cast<int>(target.w),
            static_cast<int>(target.h),
            sourceRect.x,
            sourceRect.y,
            sourceRect.w,
            sourceRect.h,
            angle,
            flip,
            static_cast<Uint32>(tint.r) << 24 | static_cast<Uint32>(tint.g) << 16 |
                static_cast<Uint32>(tint.b) << 8 | tint.a};
}

bool DrawListPainter::CopyTurned(const DrawItem& item, SDL_Texture* source, const SDL_Rect& sourceRect,
                                 const SDL_FRect& target, double angle, int flip, SDL_Color tint) {
    if (!item.Image) return false;
    const TurnedKey key = TurnedKeyOf(item, sourceRect, target, angle, flip, tint);
    auto it = _turned.find(key);
    if (it == _turned.end()) {
        // Seen once: it may be turning. Kept only when it shows the same in a later frame.
        Turned seen;
        seen.LastFrame = _frame;
        _turned.emplace(key, std::move(seen));
        return false;
    }
    Turned& turned = it->second;
    const bool made = turned.Handle || turned.Pixels;
    if (!made && turned.LastFrame == _frame) return false;
    turned.LastFrame = _frame;
    if (!made && !MakeTurned(turned, source, sourceRect, target, angle, flip)) return false;
    // Where the software renderer puts the turned picture: from the target's whole-pixel corner.
    const SDL_Rect to{static_cast<int>(target.x) - turned.OffsetX,
                      static_cast<int>(target.y) - turned.OffsetY, turned.Width, turned.Height};
    if (turned.Pixels && _output) {
        DrawIntoOutput([&](const SDL_Rect& clip) {
            PictureCopy::Draw(*_output, *turned.Pixels, to.x, to.y, SDL_Color{255, 255, 255, 255}, clip);
        });
    } else if (turned.Handle) {
        SDL_RenderCopy(_renderer, turned.Handle.get(), nullptr, &to);
    } else {
        return false;  // kept as pixels, and the output's are no longer at hand
    }
    return true;
}

bool DrawListPainter::MakeTurned(Turned& turned, SDL_Texture* source, const SDL_Rect& sourceRect,
                                 const SDL_FRect& target, double angle, int flip) {
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    const int w = static_cast<int>(std::ceil(target.w * c + target.h * s)) + 4;
    const int h = static_cast<int>(std::ceil(target.w * s + target.h * c)) + 4;
    const int offsetX = (w - static_cast<int>(target.w)) / 2, offsetY = (h - static_cast<int>(target.h)) / 2;
    SDL_Texture* canvas =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool made = canvas && pixels;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (made && SDL_SetRenderTarget(_renderer, canvas) == 0) {
        // Turned onto nothing exactly as onto the screen, then read back: blending onto
        // transparent black leaves colour times alpha, so the colour is divided back.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        const SDL_FRect at{static_cast<float>(offsetX), static_cast<float>(offsetY), target.w, target.h};
        SDL_RenderCopyExF(_renderer, source, &sourceRect, &at, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        made = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                    pixels->pitch) == 0;
        SDL_SetRenderTarget(_renderer, previous);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        _clipValid = false;
    } else {
        made = false;
    }
    if (made && _output) {
        // Blending onto transparent black left the colour premultiplied, as the painter's copy
        // reads it.
        turned.Pixels.reset(pixels);
        pixels = nullptr;
    } else if (made) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
            for (int x = 0; x < w; ++x) {
                const Uint32 p = row[x], a = p >> 24;
                if (a == 0 || a == 255) continue;
                const auto channel = [&](int shift) {
                    return std::min<Uint32>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a) << shift;
                };
                row[x] = a << 24 | channel(16) | channel(8) | channel(0);
            }
        }
        turned.Handle.reset(SDL_CreateTextureFromSurface(_renderer, pixels));
        made = turned.Handle != nullptr;
        if (made) SDL_SetTextureBlendMode(turned.Handle.get(), SDL_BLENDMODE_BLEND);
    }
    if (pixels) SDL_FreeSurface(pixels);
    if (canvas) SDL_DestroyTexture(canvas);
    turned.OffsetX = offsetX, turned.OffsetY = offsetY, turned.Width = w, turned.Height = h;
    return made;
}

void DrawListPainter::ForgetTurned() {
    const auto forget = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (_frame - it->second.LastFrame > TextureCache::VARIANT_FRAMES) {
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    forget(_turned);
    forget(_opaque);
    ++_frame;
}

void DrawListPainter::Flush() {
    if (_indices.empty()) return;
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

TextTexture DrawListPainter::PlaceText(const DrawList& list, const DrawItem& item, SDL_Rect& target) {
    const int pixelSize = static_cast<int>(std::lround(item.PixelSize * _scaleY));
    if (pixelSize <= 0 || item.TextLength == 0) return {};
    const float boxX = item.Box.X * _scaleX, boxY = item.Box.Y * _scaleY;
    const float boxW = item.Box.Width * _scaleX, boxH = item.Box.Height * _scaleY;
    const int index = static_cast<int>(item.Alignment);
    const int column = index % 3, row = index / 3;

    TextRequest request;
    request.Text = list.TextOf(item);
    request.Font = list.FontOf(item);
    request.Bold = item.Bold;
    request.PixelSize = pixelSize;
    request.WrapWidth = item.Wrap ? std::max(1, static_cast<int>(std::floor(boxW))) : 0;
    request.Align = column;
    const TextTexture text = _texts.Get(request);
    if (!text.Handle) return text;
    const float w = static_cast<float>(text.Width), h = static_cast<float>(text.Height);
    const float x = column == 0 ? boxX : column == 1 ? boxX + (boxW - w) / 2 : boxX + boxW - w;
    const float y = row == 0 ? boxY : row == 1 ? boxY + (boxH - h) / 2 : boxY + boxH - h;
    // Whole pixels: glyphs rendered at their size stay sharp only when not resampled.
    target = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), text.Width, text.Height};
    return text;
}

void DrawListPainter::DrawText(const DrawList& list, const DrawItem& item) {
    SDL_Rect target{};
    const TextTexture text = PlaceText(list, item, target);
    if (!text.Handle || !UseClip(item)) return;
    Flush();
    const SDL_Color color = ToSdl(item.Tint);
    SDL_SetTextureColorMod(text.Handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(text.Handle, color.a);
    SDL_RenderCopy(_renderer, text.Handle, nullptr, &target);
}

}  // namespace engine
