#include "engine/backends/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer)
    : _renderer(renderer), _textures(renderer), _texts(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawListPainter::~DrawListPainter() {
    if (_cache) SDL_DestroyTexture(_cache);
}

void DrawListPainter::Reset() {
    _textures.Clear();
    _texts.Clear();
    if (_cache) SDL_DestroyTexture(_cache);
    _cache = nullptr;
    _cachedKeys.clear();
    _lastKeys.clear();
}

DrawListPainter::QuadKey DrawListPainter::KeyOf(const DrawItem& item) {
    QuadKey key;
    key.Image = item.Image;
    key.Tint[0] = item.Tint.R, key.Tint[1] = item.Tint.G, key.Tint[2] = item.Tint.B,
    key.Tint[3] = item.Tint.A;
    key.Clipped = item.Clipped;
    if (item.Clipped) {
        key.Clip[0] = item.Clip.X, key.Clip[1] = item.Clip.Y, key.Clip[2] = item.Clip.Width,
        key.Clip[3] = item.Clip.Height;
    }
    for (int i = 0; i < 4; ++i) {
        const DrawVertex& v = item.Vertices[i];
        key.Vertices[4 * i] = v.Position.X, key.Vertices[4 * i + 1] = v.Position.Y;
        key.Vertices[4 * i + 2] = v.UV.X, key.Vertices[4 * i + 3] = v.UV.Y;
    }
    return key;
}

void DrawListPainter::Paint(const DrawList& list) {
    BeginOutput(list);
    const bool cached = _software && PaintWithCache(list);
    if (!cached) {
        _cachedCount = 0;
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        const SDL_Color background = ToSdl(list.Background);
        SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(_renderer, &_viewport);
        PaintItems(list, 0, list.Items.size());
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _textures.ReleaseReplaced();
}

void DrawListPainter::BeginOutput(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    _scaleX = list.WindowSize.X > 0 ? static_cast<float>(outW) / static_cast<float>(list.WindowSize.X) : 1.0f;
    _scaleY = list.WindowSize.Y > 0 ? static_cast<float>(outH) / static_cast<float>(list.WindowSize.Y) : 1.0f;
    const Rect& view = list.Viewport;
    _viewport = view.Width > 0 ? PixelRect(view.X * _scaleX, view.Y * _scaleY,
                                           (view.X + view.Width) * _scaleX, (view.Y + view.Height) * _scaleY)
                               : SDL_Rect{0, 0, outW, outH};
}

void DrawListPainter::PaintItems(const DrawList& list, size_t from, size_t to) {
    // Solid fills blend by the renderer's draw mode (textured ones by their texture's).
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _clipValid = false;
    _batchTexture = nullptr;
    for (size_t i = from; i < to; ++i) {
        const DrawItem& item = list.Items[i];
        if (item.Tint.A <= 0) continue;
        if (item.Kind == DrawItemKind::Quad) {
            AddQuad(item);
        } else {
            DrawText(list, item);
        }
    }
    Flush();
}

bool DrawListPainter::PaintWithCache(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    _keys.clear();
    for (const DrawItem& item : list.Items) {
        if (item.Kind != DrawItemKind::Quad) break;
        _keys.push_back(KeyOf(item));
    }
    const bool sameOutput = _cache && _cacheW == outW && _cacheH == outH &&
                            SameRect(_cacheViewport, _viewport) && _cacheBackground.R == list.Background.R &&
                            _cacheBackground.G == list.Background.G &&
                            _cacheBackground.B == list.Background.B;
    const bool cacheHolds = sameOutput && !_cachedKeys.empty() && _cachedKeys.size() <= _keys.size() &&
                            std::equal(_cachedKeys.begin(), _cachedKeys.end(), _keys.begin());
    // The quads that stood still since the last frame; the cache grows to them or, when what it
    // holds changed, is renewed with them.
    size_t still = 0;
    while (still < _keys.size() && still < _lastKeys.size() && _keys[still] == _lastKeys[still]) ++still;
    _lastKeys.swap(_keys);
    if (!cacheHolds || still > _cachedKeys.size()) {
        if (still == 0) return false;
        if (!_cache || _cacheW != outW || _cacheH != outH) {
            if (_cache) SDL_DestroyTexture(_cache);
            _cache =
                SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
            _cachedKeys.clear();
            if (!_cache) return false;
            SDL_SetTextureBlendMode(_cache, SDL_BLENDMODE_NONE);
            _cacheW = outW, _cacheH = outH;
        }
        if (SDL_SetRenderTarget(_renderer, _cache) != 0) return false;
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        const SDL_Color background = ToSdl(list.Background);
        SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(_renderer, &_viewport);
        PaintItems(list, 0, still);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderTarget(_renderer, nullptr);
        _cachedKeys.assign(_lastKeys.begin(), _lastKeys.begin() + static_cast<std::ptrdiff_t>(still));
        _cacheViewport = _viewport;
        _cacheBackground = list.Background;
    }
    _cachedCount = _cachedKeys.size();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _cache, nullptr, nullptr);
    PaintItems(list, _cachedCount, list.Items.size());
    return true;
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
    SDL_Texture* texture = nullptr;
    if (item.Image) {
        texture = _textures.Get(*item.Image, DrawScaleOf(item, *item.Image, _scaleX, _scaleY));
        // A picture that cannot be shown is left out rather than drawn as a block of its tint;
        // a texture without a file is a plain fill by design.
        if (!texture && !item.Image->File().empty()) return;
    }

    const SDL_Color color = ToSdl(item.Tint);
    SDL_Vertex v[4];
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
    if (texture && _software && CopyRectangle(texture, v)) return;

    if (texture != _batchTexture) {
        Flush();
        _batchTexture = texture;
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), std::begin(v), std::end(v));
    for (int index : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + index);
}

bool DrawListPainter::CopyRectangle(SDL_Texture* texture, const SDL_Vertex (&v)[4]) {
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    // Texture coordinates along the rectangle's own axes...
    if (!near(v[0].tex_coord.y, v[1].tex_coord.y) || !near(v[3].tex_coord.y, v[2].tex_coord.y) ||
        !near(v[0].tex_coord.x, v[3].tex_coord.x) || !near(v[1].tex_coord.x, v[2].tex_coord.x)) {
        return false;
    }
    // ...and a parallelogram with a right angle.
    const float ax = v[1].position.x - v[0].position.x, ay = v[1].position.y - v[0].position.y;
    const float bx = v[3].position.x - v[0].position.x, by = v[3].position.y - v[0].position.y;
    const float width = std::hypot(ax, ay), height = std::hypot(bx, by);
    if (width < 0.5f || height < 0.5f) return true;  // too small to show
    if (std::fabs(ax * bx + ay * by) > 1e-3f * width * height) return false;
    if (std::hypot(v[2].position.x - (v[1].position.x + bx), v[2].position.y - (v[1].position.y + by)) >
        0.01f) {
        return false;
    }

    int textureW = 0, textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    const float u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x, t0 = v[0].tex_coord.y, t1 = v[3].tex_coord.y;
    const auto texel = [](float uv, int size) {
        return static_cast<int>(std::lround(uv * static_cast<float>(size)));
    };
    const int sx0 = texel(std::min(u0, u1), textureW), sx1 = texel(std::max(u0, u1), textureW);
    const int sy0 = texel(std::min(t0, t1), textureH), sy1 = texel(std::max(t0, t1), textureH);
    const SDL_Rect source{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
    int flip = (u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) | (t1 < t0 ? SDL_FLIP_VERTICAL : 0);
    // A mirrored quad (its second edge turned the other way round) is a vertical flip.
    if (ax * by - ay * bx < 0) flip ^= SDL_FLIP_VERTICAL;
    const double angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979323846;
    const float cx = (v[0].position.x + v[2].position.x) / 2, cy = (v[0].position.y + v[2].position.y) / 2;

    Flush();
    const SDL_Color& color = v[0].color;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (flip == 0 && std::fabs(angle) < 0.01) {
        const SDL_Rect target{static_cast<int>(std::lround(cx - width / 2)),
                              static_cast<int>(std::lround(cy - height / 2)),
                              static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
        SDL_RenderCopy(_renderer, texture, &source, &target);
    } else {
        const SDL_FRect target{cx - width / 2, cy - height / 2, width, height};
        SDL_RenderCopyExF(_renderer, texture, &source, &target, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    // Drawing commands keep the tint they were queued with; geometry expects an untinted texture.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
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
