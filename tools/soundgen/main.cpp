// soundgen: writes the game's sound effects as sounds/<SoundName>.wav under the given folder.
//   soundgen --out <resources folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/WavCodec.h"

// Parses the output folder, creates its sounds subfolder, then encodes and writes one WAV per
// sound, stopping at the first failure and leaving earlier files in place. Exits with 2 for bad
// arguments, 1 for a filesystem failure and 0 once every sound is written.
int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The bounds check keeps ++i inside argv, so a trailing --out with no value falls through
        // to the usage error. If --out is repeated, the last one wins.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: soundgen --out <resources folder>\n");
            return 2;
        }
    }
    // Reached with no arguments at all, or with an empty --out value.
    if (out.empty()) {
        std::fprintf(stderr, "usage: soundgen --out <resources folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(out) / "sounds";
    std::error_code error;
    // The error_code overload reports failure without throwing, and an existing folder is not an
    // error, so reruns work.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    for (const soundgen::Sound& sound : soundgen::SoundBank::MakeAll()) {
        const std::string path = (folder / (sound.Name + ".wav")).string();
        if (!soundgen::WavCodec::WriteFile(
                path, soundgen::WavCodec::Encode(sound.Samples, soundgen::SoundBank::SAMPLE_RATE))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
