// The whole picture set of the game: which pictures exist, under which resource names, at
// which logical sizes. Catalogue-driven pictures (theme card backs and shop icons, avatars)
// follow the catalogues given in the options.
#pragma once

#include <string>
#include <vector>

namespace artgen {

struct ArtOptions {
    std::string OutRoot;
    std::string ThemesPath;   // empty or missing file: no theme pictures
    std::string AvatarsPath;  // empty or missing file: no avatar pictures
};

struct ArtReport {
    std::vector<std::string> Written;  // resource names, without "@2x.png"
    std::vector<std::string> Notes;    // things worth saying that are not failures
    std::vector<std::string> Errors;
    bool Ok() const { return Errors.empty(); }
};

class ArtSet {
public:
    static ArtReport Generate(const ArtOptions& options);
};

}  // namespace artgen
