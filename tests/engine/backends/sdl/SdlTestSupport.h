// Helpers for the SDL backend tests: pictures written as PNG resources, and draw lists built by
// hand in window pixels.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/sprite/Texture.h"
#include "tests/engine/support/TestSupport.h"

namespace engine::test {

// Writes a picture whose pixel (x, y) is colour(x, y), as resource file "name.png" below folder.
inline std::filesystem::path WritePng(const std::filesystem::path& folder, const std::string& name, int w,
                                      int h, const std::function<SDL_Color(int, int)>& colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = colour(x, y);
            auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + 4 * x;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    const auto file = folder / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return file;
}

// A draw list for a window of that size, letterboxed as the engine does.
inline DrawList MakeList(int w, int h, Color background) {
    DrawList list;
    list.WindowSize = {w, h};
    const float width =
        std::min(static_cast<float>(w), std::floor(static_cast<float>(h) * 9.0f / 16.0f + 0.5f));
    const float height =
        std::min(static_cast<float>(h), std::floor(static_cast<float>(w) * 16.0f / 9.0f + 0.5f));
    list.Viewport = {std::floor((static_cast<float>(w) - width) / 2),
                     std::floor((static_cast<float>(h) - height) / 2), width, height};
    list.Background = background;
    return list;
}

// A quad from its four corners (top-left, top-right, bottom-right, bottom-left of the picture).
inline DrawItem& AddQuad(DrawList& list, Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl, Color tint,
                         const Texture* texture = nullptr) {
    DrawItem& item = list.AddQuad();
    item.Image = texture;
    item.Tint = tint;
    item.Vertices[0] = {tl, {0, 0}};
    item.Vertices[1] = {tr, {1, 0}};
    item.Vertices[2] = {br, {1, 1}};
    item.Vertices[3] = {bl, {0, 1}};
    return item;
}

inline DrawItem& AddRect(DrawList& list, Rect r, Color tint, const Texture* texture = nullptr) {
    return AddQuad(list, {r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height},
                   {r.X, r.Y + r.Height}, tint, texture);
}

// Packaged resources in a temporary folder, restored afterwards.
class TempResources {
public:
    TempResources() : _previous(Resources::Root()) {
        Resources::SetRoot(_folder.Path());
        Texture::ClearCache();
    }
    ~TempResources() {
        Texture::ClearCache();
        Resources::SetRoot(_previous);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }
    void Refresh() const { Resources::Refresh(); }

private:
    TempFolder _folder;
    std::filesystem::path _previous;
};

}  // namespace engine::test
