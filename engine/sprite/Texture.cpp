/*
 * Loads textures by resource name and shares them through one cache for the whole process. Load
 * normalizes a name, finds its resource entry, reads the size from the PNG header and checks it,
 * then creates and caches the texture. Pixels are not decoded here. A failed load is not cached,
 * so asking again repeats the lookup.
 */
#include "engine/sprite/Texture.h"

#include "engine/image/BoxHalving.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {

// Looks names up by string_view without building a std::string.
struct NameHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<> this enables lookup by view. It must hash a
    // view just as it hashes the stored key's text, or cached names would be missed.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using TextureCache = std::unordered_map<std::string, std::shared_ptr<Texture>, NameHash, std::equal_to<>>;

TextureCache& Cache() {
    static TextureCache cache;
    return cache;
}

// Ids start at 1, so 0 is not given to a texture.
uint64_t NextTextureId() {
    static uint64_t next = 0;
    return ++next;
}

// PNG stores its numbers high byte first: the bytes 0, 0, 1, 0 give 256. Assembling them by shifts
// works on a machine of either byte order.
uint32_t BigEndian32(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

// The entry's half-size picture when its header says it is the width x height file halved; a
// plain file of another size is some other picture and is left alone.
std::filesystem::path HalfPicture(const std::string& name, const ResourceEntry& entry, int width,
                                  int height) {
    if (entry.HalfFile.empty()) return {};
    int halfWidth = 0;
    int halfHeight = 0;
    if (!Texture::ReadPngSize(entry.HalfFile, halfWidth, halfHeight) ||
        halfWidth != BoxHalving::Half(width) || halfHeight != BoxHalving::Half(height)) {
        Log::Debug("Texture \"{0}\": {1} is not {2} halved ({3}x{4}), so it is not used", name,
                   entry.HalfFile.string(), entry.File.filename().string(), BoxHalving::Half(width),
                   BoxHalving::Half(height));
        return {};
    }
    return entry.HalfFile;
}

}  // namespace

// A density below 1 becomes 1, because Width() and Height() divide by it.
Texture::Texture(std::string name, std::filesystem::path file, int pixelWidth, int pixelHeight, int density,
                 std::filesystem::path halfFile)
    : _name(std::move(name)),
      _file(std::move(file)),
      _halfFile(std::move(halfFile)),
      _pixelWidth(pixelWidth),
      _pixelHeight(pixelHeight),
      _density(density < 1 ? 1 : density),
      _id(NextTextureId()) {}

bool Texture::ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // A file shorter than 24 bytes fails here. The outputs are written just before the successful
    // return, so a failure leaves the caller's values alone.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header.data(), SIGNATURE, 8) != 0 || std::memcmp(header.data() + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = BigEndian32(header.data() + 16);
    const uint32_t h = BigEndian32(header.data() + 20);
    // The limit of 65536 a side also guarantees that both values fit an int.
    if (w == 0 || h == 0 || w > (1u << 16) || h > (1u << 16)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<Texture> Texture::Load(std::string_view resourceName) {
    auto& cache = Cache();
    // A name used before is found as it is written, canonical or not.
    if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
    // The cache holds each texture under its normalized name, so different spellings of one name
    // share a texture and an id.
    const std::string key = Resources::Normalize(resourceName);
    if (key.empty()) return nullptr;
    std::shared_ptr<Texture> texture;
    if (auto it = cache.find(key); it != cache.end()) {
        texture = it->second;
    } else {
        const ResourceEntry* entry = Resources::Find(key);
        if (!entry || entry->Kind != ResourceKind::Texture) return nullptr;
        int width = 0;
        int height = 0;
        if (!ReadPngSize(entry->File, width, height)) {
            Log::Warning("Texture \"{0}\" is not a readable PNG", key);
            return nullptr;
        }
        // Checked before HalfPicture, so a refused picture does not have its half-size file
        // opened.
        if (width > MAX_SIDE || height > MAX_SIDE) {
            Log::Warning(
                "Texture \"{0}\" ({1}) is {2}x{3} pixels, larger than the {4}x{4} the game draws; it is "
                "not loaded",
                key, entry->File.string(), width, height, MAX_SIDE);
            return nullptr;
        }
        texture = std::make_shared<Texture>(key, entry->File, width, height, entry->Density,
                                            HalfPicture(key, *entry, width, height));
        cache.emplace(key, texture);
    }
    // A name written another way ("a\\b", data files do) is kept too, so it is found as quickly.
    if (key != resourceName) cache.emplace(std::string(resourceName), texture);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, int density) {
    // The empty path leaves File() and HalfFile() empty. The texture stays out of the cache, so
    // Load does not find it by this name.
    return std::make_shared<Texture>(std::move(name), std::filesystem::path{}, width, height, density);
}

// A later Load of the same name creates a new texture with a new id, even while the old one is
// still held.
void Texture::ClearCache() {
    Cache().clear();
}

}  // namespace engine
