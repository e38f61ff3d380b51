// The per-user persistent folder. By default $XDG_DATA_HOME/<name> (or ~/.local/share/<name>),
// the name being the application's folder name (AppIdentity); the environment variable
// <prefix>DATA_DIR or the --data-dir flag (through SetRoot) replace it, so tests never touch the
// real one. Names are plain file names inside the folder.
//
// Writes are atomic: the text goes to a temporary file in the same folder, is flushed to disk and
// then renamed over the target, so an interrupted write leaves the previous document intact.
// A tool writing into a throwaway folder of its own may turn the flushes off (SetDurable(false));
// the write stays atomic against a crash of the process, only not against a power loss.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WriteResult {
    bool Ok = true;
    std::string Error;  // what went wrong, for the log and the caller
    explicit operator bool() const { return Ok; }
};

class Storage {
public:
    // The environment variable's name after the application's prefix (AppIdentity).
    static constexpr const char* ENV_DATA_DIR = "DATA_DIR";

    // The folder from the environment or the XDG default; not created until the first write.
    static std::filesystem::path DefaultRoot();
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The full path of a file of the folder: Root() / name.
    static std::filesystem::path PathOf(std::string_view name);

    static bool Exists(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    static WriteResult Write(std::string_view name, std::string_view content);
    // Renames a file of the folder (keeps an unreadable document aside under another name).
    static WriteResult Rename(std::string_view from, std::string_view to);
    static bool Remove(std::string_view name);

    // Whether writes are flushed to the disk before and after the rename (on by default). Only
    // for tools whose data folder is a temporary one they remove again: the game never turns it
    // off. Off, a write still goes through a temporary file and a rename.
    static void SetDurable(bool durable);
    static bool Durable();

    // Test hook: the next write fails after this many bytes reached the temporary file, as a
    // crash or a full disk would.
    static void FailNextWriteAfter(size_t bytes);

private:
    static bool IsPlainName(std::string_view name);
};

}  // namespace engine
