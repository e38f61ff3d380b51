#include "korbit/assets/NAsset.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace korbit::assets {

std::shared_ptr<engine::Texture> NAsset::GetTexture(std::string_view path) {
    const engine::ResourceEntry* entry = engine::Resources::Find(path);
    std::shared_ptr<engine::Texture> texture;
    if (entry && entry->Kind == engine::ResourceKind::Texture) texture = engine::Texture::Load(path);
    // A missing picture is a packaging fault worth naming, whether the name is unknown or the
    // file would not load.
    if (!texture) engine::Log::Error("Asset not found! \"{}\"", path);
    return texture;
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromPath(std::string_view path) {
    return GetSpriteFromPath(path, PIVOT_CENTER, _defaultPPU);
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromPath(std::string_view path, float ppu) {
    return GetSpriteFromPath(path, PIVOT_CENTER, ppu);
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromPath(std::string_view path, engine::Vector2 pivot) {
    return GetSpriteFromPath(path, pivot, _defaultPPU);
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromPath(std::string_view path, engine::Vector2 pivot,
                                                          float ppu) {
    return GetSpriteFromTexture(GetTexture(path), pivot, ppu);
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture,
                                                             engine::Vector2 pivot, float ppu) {
    if (!texture) return nullptr;
    // A scale of 0 (before Init) would make an infinitely large sprite; the engine's default
    // stands in.
    if (ppu <= 0) ppu = 100;
    return engine::Sprite::Create(std::move(texture), pivot, ppu);
}

}  // namespace korbit::assets
