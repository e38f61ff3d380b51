// artgen: draws every picture of the game into a resources folder.
//   artgen --out <folder> [--themes <init_theme.xml>] [--avatars <init_avatar.xml>]
//          [--contact-sheet <file.png>]
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/artgen/ArtSet.h"
#include "tools/artgen/ContactSheet.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: artgen --out <folder> [--themes <catalogue>] [--avatars <catalogue>]"
                 " [--contact-sheet <file.png>]\n");
    // Bad arguments exit with 2, which scripts can tell from 1 for a failed run.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    artgen::ArtOptions options;
    std::string sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Every option takes a value, so an argument with nothing after it ends here, and each
        // argv[++i] below stays in range. For "--out art --themes", argc is 4 and the check fails
        // at i = 3.
        if (i + 1 >= argc) return Usage();
        if (arg == "--out") {
            options.OutRoot = argv[++i];
        } else if (arg == "--themes") {
            options.ThemesPath = argv[++i];
        } else if (arg == "--avatars") {
            options.AvatarsPath = argv[++i];
        } else if (arg == "--contact-sheet") {
            sheet = argv[++i];
        } else {
            return Usage();
        }
    }
    if (options.OutRoot.empty()) return Usage();

    const artgen::ArtReport report = artgen::ArtSet::Generate(options);
    // Notes are printed but don't affect the exit code; only report.Ok() decides whether the run
    // goes on.
    for (const std::string& note : report.Notes) std::fprintf(stderr, "artgen: %s\n", note.c_str());
    for (const std::string& error : report.Errors) std::fprintf(stderr, "artgen: error: %s\n", error.c_str());
    if (!report.Ok()) return 1;
    // The sheet is built from the list of written pictures, so it has to follow a successful
    // Generate.
    if (!sheet.empty() && !artgen::ContactSheet::Write(options.OutRoot, report.Written, sheet)) {
        std::fprintf(stderr, "artgen: error: cannot write the contact sheet %s\n", sheet.c_str());
        return 1;
    }
    std::printf("artgen: %zu pictures\n", report.Written.size());
    return 0;
}
