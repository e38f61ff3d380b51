/*
 * Turns a font name and weight into an open SDL_ttf font in two steps: FindFile picks a file on
 * disk, and Open gives a handle for that file at a pixel size. File lookups are remembered by file
 * name and open faces by path, so repeated calls skip the disk search and the load. Both steps
 * share one table of reported failures, which keeps a missing or broken font to a single log line.
 */
#include "engine/backends/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FALLBACK_FONT = "DejaVuSans";
// Where Debian's fonts-dejavu-core puts the family: checked first, without searching.
constexpr const char* DEBIAN_DEJAVU = "/usr/share/fonts/truetype/dejavu";

// Tries the folder itself before walking its subfolders. Errors go to ec instead of being thrown,
// and a walk that cannot go on ends as not found.
std::optional<fs::path> FindBelow(const fs::path& folder, const std::string& fileName) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    if (fs::is_regular_file(folder / fileName, ec)) return folder / fileName;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

}  // namespace

FontLibrary::FontLibrary() {
    _initialised = TTF_Init() == 0;
    if (!_initialised) Log::Error("Text cannot be drawn: TTF_Init failed: {0}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The faces must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    for (auto& font : _open) TTF_CloseFont(font.Font);
    if (_initialised) TTF_Quit();
}

// "DejaVuSans.ttf" in bold loses its suffix, gains "-Bold" and ends as "DejaVuSans-Bold.ttf"; a
// name that already contains "Bold" is not given a second one.
std::string FontLibrary::FileNameOf(std::string_view fontName, bool bold) {
    std::string name(fontName);
    if (name.ends_with(".ttf")) name.resize(name.size() - 4);
    if (bold && name.find("Bold") == std::string::npos) name += "-Bold";
    return name + ".ttf";
}

std::vector<fs::path> FontLibrary::SearchFolders() {
    std::vector<fs::path> folders;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        folders.emplace_back(fs::path(dataHome) / "fonts");
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        folders.emplace_back(fs::path(home) / ".fonts");
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    if (!Resources::Root().empty()) folders.emplace_back(Resources::Root() / "fonts");
    return folders;
}

std::optional<fs::path> FontLibrary::Locate(const std::string& fileName) {
    if (auto it = _files.find(fileName); it != _files.end()) return it->second;
    std::optional<fs::path> found = FindBelow(DEBIAN_DEJAVU, fileName);
    for (const fs::path& folder : SearchFolders()) {
        if (found) break;
        found = FindBelow(folder, fileName);
    }
    // A miss is stored too, as an empty optional, so an absent font costs one search; a file
    // installed later is not noticed by this object.
    _files.emplace(fileName, found);
    return found;
}

std::optional<fs::path> FontLibrary::FindFile(std::string_view fontName, bool bold) {
    const std::string wanted = FileNameOf(fontName.empty() ? FALLBACK_FONT : fontName, bold);
    if (auto file = Locate(wanted)) return file;
    const std::string fallback = FileNameOf(FALLBACK_FONT, bold);
    auto file = Locate(fallback);
    // Without a bold fallback, the regular face is used rather than no font.
    if (!file && bold) file = Locate(FileNameOf(FALLBACK_FONT, false));
    if (!_reported[wanted]) {
        _reported[wanted] = true;
        if (file) {
            Log::Warning("Font {0} not found; drawing with {1}", wanted, file->filename().string());
        } else {
            Log::Error("Font {0} not found, nor {1} (install fonts-dejavu-core)", wanted, fallback);
        }
    }
    return file;
}

TTF_Font* FontLibrary::Open(const fs::path& file, int pixelSize) {
    if (!_initialised || pixelSize <= 0) return nullptr;
    const std::string key = file.string();
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        OpenFont& open = *it->second;
        // Each open face holds its tables and caches; one per file, set to the size asked for.
        if (open.PixelSize != pixelSize) {
            // On failure PixelSize keeps its old value, so the next call for this size tries
            // again.
            if (TTF_SetFontSize(open.Font, pixelSize) != 0) return nullptr;
            open.PixelSize = pixelSize;
        }
        // Splicing moves the node without invalidating iterators, so the one held in _byKey stays
        // good.
        _open.splice(_open.begin(), _open, it->second);
        return open.Font;
    }
    // TrueType sizes are points at 72 dpi, which is one point per pixel.
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        if (!_reported[key]) {
            _reported[key] = true;
            Log::Error("Cannot open font {0}: {1}", key, TTF_GetError());
        }
        return nullptr;
    }
    _open.push_front({key, font, pixelSize});
    _byKey[key] = _open.begin();
    // The 25th file pushes out the one at the back, never the one just added at the front. The map
    // entry goes before pop_back, since the key is read from that node.
    if (_open.size() > MAX_OPEN_FONTS) {
        TTF_CloseFont(_open.back().Font);
        _byKey.erase(_open.back().Key);
        _open.pop_back();
    }
    return font;
}

}  // namespace engine
