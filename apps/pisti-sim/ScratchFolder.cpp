#include "apps/pisti-sim/ScratchFolder.h"

#include <stdlib.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

namespace sim {

namespace {

constexpr long TMPFS_MAGIC = 0x01021994;

// Where to look, best first: a TMPDIR the user set is theirs to choose; otherwise the shared
// memory folder when it is a writable memory file system, then the system's temporary folder.
std::vector<std::filesystem::path> Places() {
    std::vector<std::filesystem::path> places;
    std::error_code ec;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
    const char* chosen = getenv("TMPDIR");
    const std::filesystem::path shm = "/dev/shm";
    if (!(chosen && *chosen) && OnMemoryFileSystem(shm) && access(shm.c_str(), W_OK | X_OK) == 0)
        places.push_back(shm);
    if (!ec) places.push_back(temporary);
    return places;
}

}  // namespace

ScratchFolder::ScratchFolder(std::string_view prefix) {
    for (const std::filesystem::path& place : Places()) {
        std::string pattern = (place / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) {
            _path = pattern;
            return;
        }
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

bool OnMemoryFileSystem(const std::filesystem::path& path) {
    struct statfs info {};
    return statfs(path.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

}  // namespace sim
