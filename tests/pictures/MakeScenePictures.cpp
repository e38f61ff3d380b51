// Writes the scene pictures as PNG files into a folder (the reference pictures, when built from
// the pinned commit).
//
//   scene_pictures OUT_DIR
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/log/Log.h"
#include "tests/pictures/ScenePictures.h"

// Returns 2 for a wrong argument count and 1 when a PNG cannot be saved. Otherwise the exit status
// depends on the number of files written, because CaptureScenePictures leaves out a picture it
// could not make instead of failing.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const engine::Vector2Int size : {engine::Vector2Int{450, 800}, engine::Vector2Int{1080, 1920}}) {
        for (const pictures::ScenePicture& picture : pictures::CaptureScenePictures(size)) {
            const auto file = folder / (picture.Name + ".png");
            if (IMG_SavePNG(picture.Pixels.get(), file.c_str()) != 0) {
                std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), IMG_GetError());
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d pictures in %s\n", written, folder.c_str());
    // Two sizes with four pictures each (start, table, won, lost) make 8; a scene added there
    // changes this number.
    return written == 8 ? 0 : 1;
}
