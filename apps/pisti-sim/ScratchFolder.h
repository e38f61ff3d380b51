// A fresh private folder for documents a run throws away, removed when it goes. It lies on a
// memory file system when the machine has one (and TMPDIR does not name another place): a
// simulated match saves its score document as the game does, and on a disk each save's rename
// waits for the journal, which made a third of a fast run's time.
#pragma once

#include <filesystem>
#include <string_view>

namespace sim {

class ScratchFolder {
public:
    // prefix names the folder ("pisti-sim" gives pisti-sim-XXXXXX); Path() is empty if none
    // could be made.
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Whether path lies on a memory file system rather than on a disk.
bool OnMemoryFileSystem(const std::filesystem::path& path);

}  // namespace sim
