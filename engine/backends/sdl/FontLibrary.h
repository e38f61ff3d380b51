// The fonts text is drawn with: a font name of the engine ("DejaVuSans", "DejaVuSansCondensed",
// with or without "-Bold") is found as a TrueType file, first at Debian's fixed place for the
// DejaVu family, then by a search of the usual font folders, then the packaged resources'
// "fonts" folder; a name that is found nowhere falls back to DejaVu Sans. An opened font is kept
// once per file, with a bound, the least recently used closed first, and set to the pixel size
// each use asks for: a face of its own for every size held the file's tables and caches again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

class FontLibrary {
public:
    static constexpr size_t MAX_OPEN_FONTS = 24;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file of a font, or nothing when neither it nor the fallback exists.
    std::optional<std::filesystem::path> FindFile(std::string_view fontName, bool bold);
    // The file's open font set to that pixel size, valid until the next Open; null when it
    // cannot be opened (logged once).
    TTF_Font* Open(const std::filesystem::path& file, int pixelSize);

    // The file name searched for: "DejaVuSans" bold is "DejaVuSans-Bold.ttf".
    static std::string FileNameOf(std::string_view fontName, bool bold);
    // Folders searched after the fixed Debian place, in order.
    static std::vector<std::filesystem::path> SearchFolders();

private:
    std::optional<std::filesystem::path> Locate(const std::string& fileName);

    struct OpenFont {
        std::string Key;
        TTF_Font* Font = nullptr;
        int PixelSize = 0;
    };
    std::list<OpenFont> _open;  // most recently used first
    std::unordered_map<std::string, std::list<OpenFont>::iterator> _byKey;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> _files;
    std::unordered_map<std::string, bool> _reported;
    bool _initialised = false;
};

}  // namespace engine
