// Turns packaged resources into what the code uses: pictures, sounds and text documents by
// path, and pictures into sprites (the whole texture, with a pivot and a pixels-per-unit scale).
// Nothing is cached here; callers keep the sprites they need again.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"
#include "korbit/assets/NAudioClip.h"
#include "korbit/assets/NTextAsset.h"

namespace korbit::assets {

// The kinds of packaged resource GetAsset hands out.
template <class T>
concept NAssetType =
    std::same_as<T, engine::Texture> || std::same_as<T, NAudioClip> || std::same_as<T, NTextAsset>;

class NAsset {
public:
    static constexpr engine::Vector2 PIVOT_CENTER{0.5f, 0.5f};

    static void Init() { Init(100); }
    static void Init(int ppu) { _defaultPPU = static_cast<float>(ppu); }
    static float DefaultPPU() { return _defaultPPU; }

    // The resource at path as a T. A missing path gives null silently; a resource of another
    // kind, or one that cannot be read, gives null and the warning "Asset not found! "<path>"".
    template <NAssetType T>
    static std::shared_ptr<T> GetAsset(std::string_view path);

    // Null when the path names no picture, so a missing file never fails the caller.
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path);
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path, float ppu);
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path, engine::Vector2 pivot);
    static std::shared_ptr<engine::Sprite> GetSpriteFromPath(std::string_view path, engine::Vector2 pivot,
                                                             float ppu);

    // A new sprite over the whole texture; null for a null texture.
    static std::shared_ptr<engine::Sprite> GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture);
    static std::shared_ptr<engine::Sprite> GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture,
                                                                float ppu);
    static std::shared_ptr<engine::Sprite> GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture,
                                                                engine::Vector2 pivot);
    static std::shared_ptr<engine::Sprite> GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture,
                                                                engine::Vector2 pivot, float ppu);

private:
    static inline float _defaultPPU = 0;
};

extern template std::shared_ptr<engine::Texture> NAsset::GetAsset<engine::Texture>(std::string_view);
extern template std::shared_ptr<NAudioClip> NAsset::GetAsset<NAudioClip>(std::string_view);
extern template std::shared_ptr<NTextAsset> NAsset::GetAsset<NTextAsset>(std::string_view);

}  // namespace korbit::assets
