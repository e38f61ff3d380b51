// A picture of the packaged resources as the engine knows it: its resource name, its logical
// size (pixels divided by the picture's density; "x@2x.png" is twice as dense) and a stable id
// under which a backend keeps its decoded copy. The engine never decodes pixels: the size comes
// from the PNG header, the backend decodes File() when it first draws the texture. A dense
// picture may come with its half-size picture (HalfFile), which a backend showing it at half its
// pixels or fewer decodes instead: a quarter of the pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture {
public:
    // The largest side of a picture the game draws; a larger one is refused from its header,
    // before anything decodes it (a 60000x60000 PNG would take gigabytes).
    static constexpr int MAX_SIDE = 8192;

    // The texture of a resource, loaded once and shared; null when the name is missing, names
    // something other than a picture, or the picture is unreadable or larger than MAX_SIDE.
    static std::shared_ptr<Texture> Load(std::string_view resourceName);
    // A texture that is not backed by a file (solid fills, tests, generated pictures).
    static std::shared_ptr<Texture> Create(std::string name, int width, int height, int density = 1);
    // Forgets the cache (tests); textures already handed out stay valid.
    static void ClearCache();

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    // The picture File() holds halved (PixelWidth() / 2 x PixelHeight() / 2, rounded down), or
    // empty when there is none.
    const std::filesystem::path& HalfFile() const { return _halfFile; }
    // Logical size in pixels.
    float Width() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_density); }
    float Height() const { return static_cast<float>(_pixelHeight) / static_cast<float>(_density); }
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    int Density() const { return _density; }
    // Unique per texture of the run; backends key their decoded copies on it (a window and a
    // screenshot renderer may hold copies of the same texture at once).
    uint64_t Id() const { return _id; }

    // Reads the width and height of a PNG file from its header; false if it is not a PNG.
    static bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);

    Texture(std::string name, std::filesystem::path file, int pixelWidth, int pixelHeight, int density,
            std::filesystem::path halfFile = {});

private:
    std::string _name;
    std::filesystem::path _file;
    std::filesystem::path _halfFile;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    int _density = 1;
    uint64_t _id = 0;
};

}  // namespace engine
