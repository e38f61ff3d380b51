/*
 * Keeps the program's documents as files in one folder and reports failures as results with a
 * text. Calls that take a name check it with IsPlainName before touching the disk, and build the
 * path from the shared root. Write creates the folder and hands over to WriteFile, which fills a
 * temporary file and renames it over the target. Read is a thin form of ReadFile, which tells the
 * kinds of failure apart. The root, the durable flag and the two test faults are state of the
 * whole process.
 */
#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/AppIdentity.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The temporary file of a write: "." + NAME + TEMPORARY_INFIX + six characters of mkstemp.
constexpr std::string_view TEMPORARY_INFIX = ".tmp-";
// Must equal the number of X characters in WriteFile's pattern, or leftovers would no longer be
// recognized.
constexpr size_t TEMPORARY_SUFFIX_LENGTH = 6;

// The default is worked out on the first use and then kept, so a later change of the environment
// has no effect on it.
fs::path& RootPath() {
    static fs::path root = Storage::DefaultRoot();
    return root;
}

bool& DurableFlag() {
    static bool durable = true;
    return durable;
}

std::optional<size_t>& WriteFault() {
    static std::optional<size_t> fault;
    return fault;
}

std::optional<int>& ReadFault() {
    static std::optional<int> fault;
    return fault;
}

// The default argument reads errno at the call, before the string building in the body can change
// it. A caller that does other work after the failure must save errno and pass it.
std::string ErrnoText(const char* what, const fs::path& path, int error = errno) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

// The mode a new file gets: what the user's umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
    // umask can be read just by setting it, so it is cleared and put back at once. A mask of 022
    // yields mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes all bytes or reports the failure; honours the test fault.
bool WriteAll(int fd, std::string_view content, std::string& error) {
    size_t limit = content.size();
    bool fail = false;
    if (WriteFault()) {
        // A fault of 10 on a text of 100 bytes writes 10 and then reports failure. A fault larger
        // than the text writes all of it and still fails.
        limit = std::min(limit, *WriteFault());
        fail = true;
        // Disarmed before writing, so the fault hits a single write.
        WriteFault().reset();
    }
    size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, content.data() + done, limit - done);
        if (n < 0) {
            // A signal came before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            error = std::string("write failed: ") + std::strerror(errno);
            return false;
        }
        // write may take fewer bytes than offered; the loop goes on from there.
        done += static_cast<size_t>(n);
    }
    if (fail) {
        error = "write interrupted";
        return false;
    }
    return true;
}

}  // namespace

// The first source that yields a folder wins: the environment override, XDG_DATA_HOME, HOME, then
// the current directory. A relative XDG_DATA_HOME is passed over, as the XDG specification asks.
fs::path Storage::DefaultRoot() {
    if (const auto env = AppIdentity::Environment(ENV_DATA_DIR)) return fs::path(*env);
    const std::string& folder = AppIdentity::Current().FolderName;
    const fs::path name = folder.empty() ? fs::path("user-data") : fs::path(folder);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / name;
    }
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    return fs::current_path() / (name.string() + "-data");
}

void Storage::SetRoot(fs::path root) {
    RootPath() = std::move(root);
}

const fs::path& Storage::Root() {
    return RootPath();
}

fs::path Storage::PathOf(std::string_view name) {
    return RootPath() / fs::path(std::string(name));
}

std::optional<std::string> Storage::CheckFolder(const fs::path& folder) {
    // The folder itself when it exists, else the nearest existing folder above it, which the
    // first write will create it in.
    fs::path probe = folder.empty() ? fs::path(".") : folder;
    for (;;) {
        struct stat info {};
        if (::stat(probe.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return fmt::format("'{}' is not a folder", probe.string());
            // The folder itself must also be readable. A folder above it needs just write and
            // search permission, enough to create the missing one inside.
            const int wanted = probe == folder ? (R_OK | W_OK | X_OK) : (W_OK | X_OK);
            if (::access(probe.c_str(), wanted) != 0) {
                return ErrnoText(
                    probe == folder ? "cannot read and write the folder" : "cannot create a folder in",
                    probe);
            }
            return std::nullopt;
        }
        // ENOENT alone means "look further up". Other errors, such as a symlink loop or a file in
        // the middle of the path, would also stop the folder from being created.
        if (errno != ENOENT) return ErrnoText("cannot use the folder", probe);
        if (!probe.has_parent_path() || probe.parent_path() == probe) return std::nullopt;
        probe = probe.parent_path();
    }
}

// Keeps names inside the root: no separators of either kind, no "." or "..". A NUL is refused
// because the system calls would cut the name there and reach another file.
bool Storage::IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool Storage::Exists(std::string_view name) {
    std::error_code ec;
    return IsPlainName(name) && fs::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> Storage::Read(std::string_view name) {
    // SIZE_MAX lifts the size limit in practice. Callers that need the reason for a failure must
    // use ReadFile.
    ReadOutcome outcome = ReadFile(name, SIZE_MAX);
    if (outcome.Status != ReadStatus::Ok) return std::nullopt;
    return std::move(outcome.Text);
}

ReadOutcome Storage::ReadFile(std::string_view name, size_t maxBytes) {
    if (!IsPlainName(name)) return {ReadStatus::Missing, {}, "not a file name of the data folder"};
    const fs::path path = PathOf(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    // The fault acts on an open that succeeded, so a missing file still reports Missing and leaves
    // the fault armed.
    if (fd >= 0 && ReadFault()) {
        ::close(fd);
        fd = -1;
        // Set after the close, which may change errno itself.
        errno = *ReadFault();
        ReadFault().reset();
    }
    if (fd < 0) {
        // Saved at once, because building the result may change errno.
        const int error = errno;
        if (error == ENOENT) return {ReadStatus::Missing, {}, {}};
        const ReadStatus status =
            (error == EACCES || error == EPERM) ? ReadStatus::Denied : ReadStatus::Failed;
        return {status, {}, ErrnoText("cannot open", path, error)};
    }
    ReadOutcome outcome;
    struct stat info {};
    // Asks the open descriptor, not the path, so the checks hold for the very file being read even
    // if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        outcome = {ReadStatus::Failed, {}, ErrnoText("cannot inspect", path)};
    } else if (!S_ISREG(info.st_mode)) {
        outcome = {ReadStatus::Failed, {}, fmt::format("'{}' is not a file", path.string())};
    } else if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        outcome = {ReadStatus::TooLarge,
                   {},
                   fmt::format("'{}' holds {} bytes, more than the {} a document may have", path.string(),
                               info.st_size, maxBytes)};
    } else {
        outcome.Status = ReadStatus::Ok;
        outcome.Text.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        for (;;) {
            // A full buffer must grow before the next read, since reading into zero bytes returns
            // 0 and would look like the end. For a 100 byte file the first read fills it, the
            // buffer grows to 4196, the next read returns 0 and the text is cut back to 100.
            if (done == outcome.Text.size()) outcome.Text.resize(done + 4096);  // grew since the stat
            const ssize_t n = ::read(fd, outcome.Text.data() + done, outcome.Text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                outcome = {ReadStatus::Failed, {}, ErrnoText("cannot read", path)};
                break;
            }
            if (n == 0) {
                outcome.Text.resize(done);
                break;
            }
            done += static_cast<size_t>(n);
            // Checked again here because the file may have grown after fstat passed it.
            if (done > maxBytes) {
                outcome = {ReadStatus::TooLarge,
                           {},
                           fmt::format("'{}' grew past the size a document may have", path.string())};
                break;
            }
        }
    }
    ::close(fd);
    return outcome;
}

WriteResult Storage::Write(std::string_view name, std::string_view content) {
    if (!IsPlainName(name)) return {false, "not a file name of the data folder: '" + std::string(name) + "'"};
    std::error_code ec;
    fs::create_directories(RootPath(), ec);
    if (ec) return {false, "cannot create '" + RootPath().string() + "': " + ec.message()};
    return WriteFile(PathOf(name), content);
}

// The steps depend on their order: write, flush, close, rename. Each later step runs only if the
// earlier ones succeeded, except that the descriptor is closed in any case. The target is
// untouched until the rename.
WriteResult Storage::WriteFile(const fs::path& target, std::string_view content) {
    // The temporary file must share the target's folder, because rename cannot cross file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern =
        (folder / fmt::format(".{}{}XXXXXX", target.filename().string(), TEMPORARY_INFIX)).string();
    // mkstemp overwrites the six X characters in place, so from here on pattern is the real path
    // of the temporary file.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {false, ErrnoText("cannot create a temporary file in", folder)};
    // mkstemp makes the file private; a replaced document keeps its mode, a new one gets the umask's.
    struct stat previous {};
    ::fchmod(fd, ::stat(target.c_str(), &previous) == 0 ? (previous.st_mode & 07777) : NewFileMode());

    std::string error;
    bool ok = WriteAll(fd, content, error);
    const bool durable = DurableFlag();
    // The content must reach the disk before the name points to it; otherwise a power loss could
    // leave the new name with missing data.
    if (ok && durable && ::fsync(fd) != 0) {
        ok = false;
        error = ErrnoText("cannot flush", pattern);
    }
    // An error found at closing counts as a failed write, but it does not replace an earlier
    // message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText("cannot close", pattern);
    }
    if (ok && ::rename(pattern.c_str(), target.c_str()) != 0) {
        ok = false;
        error = ErrnoText("cannot replace", target);
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        return {false, error};
    }
    // Make the rename itself durable.
    if (!durable) return {};
    // The document is already in place here, so failing to open or flush the folder does not
    // change the result.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

WriteResult Storage::Rename(std::string_view from, std::string_view to) {
    if (!IsPlainName(from) || !IsPlainName(to)) return {false, "not a file name of the data folder"};
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return {};
    // EINVAL and ENOSYS stand for a missing flag or call and lead to the fallback. Other errors
    // are final, among them EEXIST for a taken name.
    if (errno != EINVAL && errno != ENOSYS) return {false, ErrnoText("cannot rename", source)};
    // A file system without the no-replace rename: a hard link fails on a taken name as well.
    if (::link(source.c_str(), target.c_str()) != 0) return {false, ErrnoText("cannot rename", source)};
    ::unlink(source.c_str());
    return {};
}

bool Storage::Remove(std::string_view name) {
    std::error_code ec;
    // True means a file was really deleted; a name that does not exist gives false.
    return IsPlainName(name) && fs::remove(PathOf(name), ec);
}

bool Storage::IsTemporaryName(std::string_view name) {
    // Searches from the end, because the document's own name may contain the infix.
    const size_t infix = name.rfind(TEMPORARY_INFIX);
    // For ".save.json.tmp-Ab12Cd" the infix is at 10 and 21 - 10 - 5 = 6 characters follow it, so
    // it matches. An infix position of 1 would mean an empty document name.
    return name.size() > 1 && name.front() == '.' && infix != std::string_view::npos && infix > 1 &&
           name.size() - infix - TEMPORARY_INFIX.size() == TEMPORARY_SUFFIX_LENGTH;
}

// The temporary file of a write still under way has the same kind of name, so this must not run
// alongside one.
int Storage::RemoveStaleTemporaries() {
    int removed = 0;
    std::error_code ec;
    // A missing folder sets ec, which ends the loop at once with a count of 0.
    for (fs::directory_iterator it(RootPath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A separate error code, so one entry that cannot be inspected is skipped without ending
        // the walk.
        std::error_code kind;
        if (!IsTemporaryName(name) || !it->is_regular_file(kind)) continue;
        if (Remove(name)) ++removed;
    }
    return removed;
}

void Storage::SetDurable(bool durable) {
    DurableFlag() = durable;
}

bool Storage::Durable() {
    return DurableFlag();
}

// Stays armed until a write gets as far as its content; a write refused earlier, for its name for
// instance, does not use it up.
void Storage::FailNextWriteAfter(size_t bytes) {
    WriteFault() = bytes;
}

void Storage::FailNextReadWith(int error) {
    ReadFault() = error;
}

}  // namespace engine
