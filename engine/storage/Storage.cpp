#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app/AppIdentity.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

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

std::string ErrnoText(const char* what, const fs::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

// Writes all bytes or reports the failure; honours the test fault.
bool WriteAll(int fd, std::string_view content, std::string& error) {
    size_t limit = content.size();
    bool fail = false;
    if (WriteFault()) {
        limit = std::min(limit, *WriteFault());
        fail = true;
        WriteFault().reset();
    }
    size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, content.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("write failed: ") + std::strerror(errno);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (fail) {
        error = "write interrupted";
        return false;
    }
    return true;
}

}  // namespace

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

void Storage::SetRoot(fs::path root) { RootPath() = std::move(root); }

const fs::path& Storage::Root() { return RootPath(); }

fs::path Storage::PathOf(std::string_view name) { return RootPath() / fs::path(std::string(name)); }

bool Storage::IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool Storage::Exists(std::string_view name) {
    std::error_code ec;
    return IsPlainName(name) && fs::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> Storage::Read(std::string_view name) {
    if (!Exists(name)) return std::nullopt;
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

WriteResult Storage::Write(std::string_view name, std::string_view content) {
    if (!IsPlainName(name)) return {false, "not a file name of the data folder: '" + std::string(name) + "'"};
    std::error_code ec;
    fs::create_directories(RootPath(), ec);
    if (ec) return {false, "cannot create '" + RootPath().string() + "': " + ec.message()};

    const fs::path target = PathOf(name);
    std::string pattern = (RootPath() / std::string(".").append(name).append(".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {false, ErrnoText("cannot create a temporary file in", RootPath())};
    ::fchmod(fd, 0644);

    std::string error;
    bool ok = WriteAll(fd, content, error);
    const bool durable = DurableFlag();
    if (ok && durable && ::fsync(fd) != 0) {
        ok = false;
        error = ErrnoText("cannot flush", pattern);
    }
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
    if (const int dir = ::open(RootPath().c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

WriteResult Storage::Rename(std::string_view from, std::string_view to) {
    if (!IsPlainName(from) || !IsPlainName(to)) return {false, "not a file name of the data folder"};
    std::error_code ec;
    fs::rename(PathOf(from), PathOf(to), ec);
    if (ec) return {false, "cannot rename '" + std::string(from) + "': " + ec.message()};
    return {};
}

bool Storage::Remove(std::string_view name) {
    std::error_code ec;
    return IsPlainName(name) && fs::remove(PathOf(name), ec);
}

void Storage::SetDurable(bool durable) { DurableFlag() = durable; }

bool Storage::Durable() { return DurableFlag(); }

void Storage::FailNextWriteAfter(size_t bytes) { WriteFault() = bytes; }

}  // namespace engine
