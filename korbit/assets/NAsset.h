// Turns packaged pictures into sprites: the whole texture at a path, with a pivot and a
// pixels-per-unit scale. Nothing is cached here; callers keep the sprites they need again.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"

namespace korbit::assets {

class NAsset {
public:
    static constexpr engine::Vector2 PIVOT_CENTER{0.5f, 0.5f};

    static void Init() { Init(100); }
    static void Init(int ppu) { _defaultPPU = static_cast<float>(ppu); }
    static float DefaultPPU() { return _defaultPPU; }

    // The picture at path, or null. A resource of another kind is reported as a warning.
    static std::shared_ptr<engine::Texture> GetTexture(std::string_view path);

    // Null when the path names no picture, so a missing file never fails the caller.
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path);
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path, float ppu);
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path, engine::Vector2 pivot);
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path, engine::Vector2 pivot,
                                                             float ppu);

    static std::shared_ptr<engine::Sprite> GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture,
                                                                engine::Vector2 pivot, float ppu);

private:
    static inline float _defaultPPU = 0;
};

}  // namespace korbit::assets
