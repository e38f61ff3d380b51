#include "engine/backends/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/sprite/Texture.h"

namespace engine {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {Channel(color.R), Channel(color.G), Channel(color.B), Channel(color.A)}; }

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

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Drawn pixels per logical texture pixel along the quad's two edges, the larger of the two.
float DrawScaleOf(const DrawItem& item, const Texture& texture, float scaleX, float scaleY) {
    const DrawVertex* v = item.Vertices;
    const auto edge = [&](const DrawVertex& a, const DrawVertex& b) {
        const float screen = std::hypot((b.Position.X - a.Position.X) * scaleX, (b.Position.Y - a.Position.Y) * scaleY);
        const float texels =
            std::hypot((b.UV.X - a.UV.X) * texture.Width(), (b.UV.Y - a.UV.Y) * texture.Height());
        return texels > 0 ? screen / texels : 0.0f;
    };
    return std::max(edge(v[0], v[1]), edge(v[0], v[3]));
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer)
    : _renderer(renderer), _textures(renderer), _texts(renderer) {}

void DrawListPainter::Paint(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    _scaleX = list.WindowSize.X > 0 ? static_cast<float>(outW) / static_cast<float>(list.WindowSize.X) : 1.0f;
    _scaleY = list.WindowSize.Y > 0 ? static_cast<float>(outH) / static_cast<float>(list.WindowSize.Y) : 1.0f;

    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);

    const Rect& view = list.Viewport;
    _viewport = view.Width > 0 ? PixelRect(view.X * _scaleX, view.Y * _scaleY, (view.X + view.Width) * _scaleX,
                                           (view.Y + view.Height) * _scaleY)
                               : SDL_Rect{0, 0, outW, outH};
    const SDL_Color background = ToSdl(list.Background);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(_renderer, &_viewport);

    _clipValid = false;
    _batchTexture = nullptr;
    for (const DrawItem& item : list.Items) {
        if (item.Tint.A <= 0) continue;
        if (item.Kind == DrawItemKind::Quad) {
            AddQuad(item);
        } else {
            DrawText(list, item);
        }
    }
    Flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

bool DrawListPainter::UseClip(const DrawItem& item) {
    SDL_Rect clip = _viewport;
    if (item.Clipped) {
        const Rect& c = item.Clip;
        clip = Intersect(clip, PixelRect(c.X * _scaleX, c.Y * _scaleY, (c.X + c.Width) * _scaleX,
                                         (c.Y + c.Height) * _scaleY));
    }
    if (clip.w <= 0 || clip.h <= 0) return false;
    if (!_clipValid || !SameRect(clip, _clip)) {
        Flush();
        _clip = clip;
        _clipValid = true;
        SDL_RenderSetClipRect(_renderer, &_clip);
    }
    return true;
}

void DrawListPainter::AddQuad(const DrawItem& item) {
    SDL_Texture* texture = nullptr;
    if (item.Image) {
        texture = _textures.Get(*item.Image, DrawScaleOf(item, *item.Image, _scaleX, _scaleY));
        // A picture that cannot be shown is left out rather than drawn as a block of its tint;
        // a texture without a file is a plain fill by design.
        if (!texture && !item.Image->File().empty()) return;
    }
    if (!UseClip(item)) return;
    if (texture != _batchTexture) {
        Flush();
        _batchTexture = texture;
    }
    const SDL_Color color = ToSdl(item.Tint);
    const int first = static_cast<int>(_vertices.size());
    for (const DrawVertex& v : item.Vertices) {
        _vertices.push_back({{v.Position.X * _scaleX, v.Position.Y * _scaleY}, color, {v.UV.X, v.UV.Y}});
    }
    for (int index : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + index);
}

void DrawListPainter::Flush() {
    if (_indices.empty()) return;
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

void DrawListPainter::DrawText(const DrawList& list, const DrawItem& item) {
    const int pixelSize = static_cast<int>(std::lround(item.PixelSize * _scaleY));
    if (pixelSize <= 0 || item.TextLength == 0) return;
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
    if (!text.Handle || !UseClip(item)) return;
    Flush();

    const float w = static_cast<float>(text.Width), h = static_cast<float>(text.Height);
    const float x = column == 0 ? boxX : column == 1 ? boxX + (boxW - w) / 2 : boxX + boxW - w;
    const float y = row == 0 ? boxY : row == 1 ? boxY + (boxH - h) / 2 : boxY + boxH - h;
    // Whole pixels: glyphs rendered at their size stay sharp only when not resampled.
    const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), text.Width,
                          text.Height};
    const SDL_Color color = ToSdl(item.Tint);
    SDL_SetTextureColorMod(text.Handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(text.Handle, color.a);
    SDL_RenderCopy(_renderer, text.Handle, nullptr, &target);
}

}  // namespace engine
