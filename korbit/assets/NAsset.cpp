#include "korbit/assets/NAsset.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <optional>
#include <string>
#include <type_traits>

namespace korbit::assets {

namespace {

// How each kind is recognised in the index and read from its entry.
template <class T>
struct AssetKind;

template <>
struct AssetKind<engine::Texture> {
    static constexpr engine::ResourceKind KIND = engine::ResourceKind::Texture;
    static std::shared_ptr<engine::Texture> Load(std::string_view path, const engine::ResourceEntry&) {
        return engine::Texture::Load(path);
    }
};

template <>
struct AssetKind<NAudioClip> {
    static constexpr engine::ResourceKind KIND = engine::ResourceKind::Sound;
    static std::shared_ptr<NAudioClip> Load(std::string_view path, const engine::ResourceEntry& entry) {
        return std::make_shared<NAudioClip>(NAudioClip{engine::Resources::Normalize(path), entry.File});
    }
};

template <>
struct AssetKind<NTextAsset> {
    static constexpr engine::ResourceKind KIND = engine::ResourceKind::Text;
    static std::shared_ptr<NTextAsset> Load(std::string_view path, const engine::ResourceEntry&) {
        std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) return nullptr;
        return std::make_shared<NTextAsset>(NTextAsset{engine::Resources::Normalize(path), std::move(*text)});
    }
};

}  // namespace

template <NAssetType T>
std::shared_ptr<T> NAsset::GetAsset(std::string_view path) {
    constexpr bool TEXTURE = std::is_same_v<T, engine::Texture>;
    // Textures are kept by name: one loaded before is handed out without a look-up in the index
    // (a missing name or another kind gives null there silently, and is told apart below).
    std::shared_ptr<T> asset;
    if constexpr (TEXTURE) {
        asset = engine::Texture::Load(path);
        if (asset) return asset;
    }
    const engine::ResourceEntry* entry = engine::Resources::Find(path);
    // A name the package does not hold is a packaging fault worth naming (an error); one of another
    // kind, or one that would not load, is the warning of the framework's contract.
    if (!entry) {
        engine::Log::Error("Asset not found! \"{}\"", path);
        return nullptr;
    }
    if (!TEXTURE && entry->Kind == AssetKind<T>::KIND) asset = AssetKind<T>::Load(path, *entry);
    if (!asset) engine::Log::Warning("Asset not found! \"{}\"", path);
    return asset;
}

template std::shared_ptr<engine::Texture> NAsset::GetAsset<engine::Texture>(std::string_view);
template std::shared_ptr<NAudioClip> NAsset::GetAsset<NAudioClip>(std::string_view);
template std::shared_ptr<NTextAsset> NAsset::GetAsset<NTextAsset>(std::string_view);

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
    return GetSpriteFromTexture(GetAsset<engine::Texture>(path), pivot, ppu);
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture) {
    return GetSpriteFromTexture(std::move(texture), PIVOT_CENTER, _defaultPPU);
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture,
                                                             float ppu) {
    return GetSpriteFromTexture(std::move(texture), PIVOT_CENTER, ppu);
}

std::shared_ptr<engine::Sprite> NAsset::GetSpriteFromTexture(std::shared_ptr<engine::Texture> texture,
                                                             engine::Vector2 pivot) {
    return GetSpriteFromTexture(std::move(texture), pivot, _defaultPPU);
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
