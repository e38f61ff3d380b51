// Reads the parts of the theme and avatar catalogues that pictures are drawn from. A missing
// catalogue is not an error (those pictures are simply not drawn); an unreadable one is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/Palette.h"

namespace artgen {

struct ThemeColorEntry {
    Rgb Color;
    double Alpha = 1.0;
};

struct ThemeEntry {
    int Id = 0;
    int Type = 0;  // 1 one colour tints the board, 2 the colours paint the board's lines
    std::string IconSpriteName;
    std::string CardSpriteName;
    std::vector<ThemeColorEntry> Colors;
};

struct AvatarEntry {
    int Id = 0;
    int Gender = 0;  // 1 male, 2 female
    std::string Name;
    std::string SpriteName;
};

template <typename T>
struct CatalogueResult {
    bool Found = false;  // the file exists
    std::string Error;   // set when it exists but cannot be used
    std::vector<T> Entries;
};

class Catalogue {
public:
    static constexpr int THEME_SINGLE = 1;
    static constexpr int THEME_MULTI = 2;

    static CatalogueResult<ThemeEntry> ReadThemes(const std::string& path);
    static CatalogueResult<AvatarEntry> ReadAvatars(const std::string& path);
};

}  // namespace artgen
