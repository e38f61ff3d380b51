// The per-user persistent folder. By default $XDG_DATA_HOME/<name> (or ~/.local/share/<name>),
// the name being the application's folder name (AppIdentity); the environment variable
// <prefix>DATA_DIR or the --data-dir flag (through SetRoot) replace it, so tests never touch the
// real one. Names are plain file names inside the folder.
//
// Writes are atomic: the text goes to a temporary file (".NAME.tmp-XXXXXX") in the same folder,
// is flushed to disk and then renamed over the target, so an interrupted write leaves the
// previous document intact. WriteFile does the same for a file anywhere, so every document the
// program writes takes this one path. A new file gets the mode the user's umask gives; a
// replaced one keeps its mode. A tool writing into a throwaway folder of its own may turn the
// flushes off (SetDurable(false)); the write stays atomic against a crash of the process, only
// not against a power loss.
#pragma once

#include <cstddef>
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

// What reading a file of the folder found. Denied is not damage: the file is there but this
// user may not read it, so it must be neither replaced nor moved.
enum class ReadStatus { Ok, Missing, Denied, TooLarge, Failed };

struct ReadOutcome {
    ReadStatus Status = ReadStatus::Missing;
    std::string Text;   // the content when Ok
    std::string Error;  // what went wrong otherwise, for the log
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

    // Whether folder can hold the user's documents: nothing when it can (or can be created),
    // else the reason (not a folder, not readable or writable, a symlink loop ...).
    static std::optional<std::string> CheckFolder(const std::filesystem::path& folder);

    static bool Exists(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    // Reads a file of the folder, refusing one larger than maxBytes without reading it.
    static ReadOutcome ReadFile(std::string_view name, size_t maxBytes);
    static WriteResult Write(std::string_view name, std::string_view content);
    // The same atomic write for a file anywhere; its folder must exist.
    static WriteResult WriteFile(const std::filesystem::path& target, std::string_view content);
    // Renames a file of the folder (keeps an unreadable document aside under another name).
    // Never replaces an existing file: renaming onto a taken name fails.
    static WriteResult Rename(std::string_view from, std::string_view to);
    static bool Remove(std::string_view name);
    // Removes the temporary files interrupted writes left in the folder; returns how many.
    static int RemoveStaleTemporaries();
    // Whether name is one of those temporary files (".NAME.tmp-XXXXXX").
    static bool IsTemporaryName(std::string_view name);

    // Whether writes are flushed to the disk before and after the rename (on by default). Only
    // for tools whose data folder is a temporary one they remove again: the game never turns it
    // off. Off, a write still goes through a temporary file and a rename.
    static void SetDurable(bool durable);
    static bool Durable();

    // Test hook: the next write fails after this many bytes reached the temporary file, as a
    // crash or a full disk would.
    static void FailNextWriteAfter(size_t bytes);
    // Test hook: the next open for reading fails with this errno, as a file of another user would.
    static void FailNextReadWith(int error);

private:
    static bool IsPlainName(std::string_view name);
};

}  // namespace engine
