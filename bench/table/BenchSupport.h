// What the table benchmarks share: reading their few flags, a private data folder, and the
// process's resident memory.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "apps/pisti-sim/ScratchFolder.h"
#include "engine/app/AppIdentity.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "game/app/GameIdentity.h"

namespace bench {

class Arguments {
public:
    Arguments(int argc, char** argv) : _argc(argc), _argv(argv) {
        engine::AppIdentity::Set(GameIdentity::For(std::filesystem::path(argv[0]).filename().string()));
        if (engine::Resources::Root().empty()) {
            engine::Resources::SetRoot(engine::Resources::FindDefaultRoot(std::filesystem::path(argv[0])));
        }
    }
    std::optional<std::string> Text(std::string_view name) const {
        for (int i = 1; i + 1 < _argc; ++i) {
            if (name == _argv[i]) return std::string(_argv[i + 1]);
        }
        return std::nullopt;
    }
    int Int(std::string_view name, int fallback) const {
        const auto text = Text(name);
        return text ? std::atoi(text->c_str()) : fallback;
    }

private:
    int _argc;
    char** _argv;
};

// The persistent folder for the run: the one given, or a fresh one (in memory where the machine
// has a memory file system), removed at the end.
class DataFolder {
public:
    explicit DataFolder(const std::optional<std::string>& given) {
        if (given) {
            _path = *given;
        } else {
            _scratch.emplace("pisti-bench");
            _path = _scratch->Path();
            // A throwaway folder: its writes skip the disk flushes (they stay atomic). A folder
            // given by flag is written as the game writes, flushes included.
            engine::Storage::SetDurable(false);
        }
        engine::Storage::SetRoot(_path);
    }
    std::string Describe() const {
        return _path.string() + (sim::OnMemoryFileSystem(_path) ? " (memory file system)" : " (disk)");
    }

private:
    std::optional<sim::ScratchFolder> _scratch;
    std::filesystem::path _path;
};

// A line of /proc/self/status in kB ("VmRSS", "RssAnon" ...), -1 if absent.
inline long StatusKb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == ':') {
            return std::atol(line.c_str() + key.size() + 1);
        }
    }
    return -1;
}

// Resident memory of the process in kB.
inline long ResidentKb() {
    return StatusKb("VmRSS");
}

}  // namespace bench
