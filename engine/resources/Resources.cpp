/*
 * Maps extensionless resource names to files under one root folder, through a single shared State
 * holding the root and an index of it. Find builds the index when it is marked stale, then looks a
 * canonical name up directly and sends other names through Normalize first; LoadText reads the
 * file of the entry Find gives. SetRoot and Refresh leave the folder walk to the next Find. Entry
 * pointers last until SetRoot or a rebuild clears the map.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/app/AppIdentity.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Looks names up by string_view without building a std::string.
struct NameHash {
    using is_transparent = void;
    // Look-up by string_view needs the transparent tag here and std::equal_to<> on the map. The
    // standard makes equal std::string and std::string_view contents hash alike.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct State {
    fs::path Root;
    bool Indexed = false;
    std::unordered_map<std::string, ResourceEntry, NameHash, std::equal_to<>> Index;
};

State& Current() {
    static State state;
    return state;
}

// The extension includes its dot and is compared case-sensitively, so ".PNG" gives nullopt and
// BuildIndex leaves the file out.
std::optional<ResourceKind> KindOf(const std::string& extension) {
    if (extension == ".xml" || extension == ".txt" || extension == ".json") return ResourceKind::Text;
    if (extension == ".png") return ResourceKind::Texture;
    if (extension == ".wav" || extension == ".ogg") return ResourceKind::Sound;
    return std::nullopt;
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    State& state = Current();
    state.Root = std::move(root);
    state.Indexed = false;
    state.Index.clear();
}

const fs::path& Resources::Root() {
    State& state = Current();
    if (state.Root.empty()) {
        if (const auto env = AppIdentity::Environment(ENV_RESOURCES)) state.Root = *env;
    }
    return state.Root;
}

// The environment's folder is returned without checking that it exists. Otherwise, for
// /opt/app/bin/game the order is /opt/app/bin/resources, /opt/app/resources, then
// /opt/app/share/<FolderName>/resources; if none is a directory, the first is returned anyway.
fs::path Resources::FindDefaultRoot(const fs::path& executablePath) {
    if (const auto env = AppIdentity::Environment(ENV_RESOURCES)) return fs::path(*env);
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(executablePath, ec);
    const fs::path dir = exe.parent_path();
    std::vector<fs::path> candidates = {dir / "resources", dir.parent_path() / "resources"};
    if (const std::string& folder = AppIdentity::Current().FolderName; !folder.empty()) {
        candidates.push_back(dir.parent_path() / "share" / folder / "resources");
    }
    for (const fs::path& candidate : candidates) {
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return dir / "resources";
}

std::string Resources::Normalize(std::string_view name) {
    std::string text(name);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    if (text.empty() || text.front() == '/' || text.find('\0') != std::string::npos) return {};
    if (text.size() >= 2 && text[1] == ':') return {};  // a drive letter
    std::string result;
    size_t start = 0;
    // Start may equal the size after a trailing "/", giving one last empty part that is dropped;
    // the next step goes past the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view part(text.data() + start, end - start);
        if (part == "..") return {};
        if (!part.empty() && part != ".") {
            if (!result.empty()) result += '/';
            result += part;
        }
        start = end + 1;
    }
    return result;
}

bool Resources::IsCanonical(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    if (std::memchr(name.data(), '\\', name.size()) || std::memchr(name.data(), '\0', name.size()))
        return false;
    // Every part between separators is a plain name: not empty, ".", nor "..".
    for (;;) {
        const size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

void Resources::BuildIndex() {
    State& state = Current();
    // Set before the root is checked, so a missing folder gives an empty index instead of a new
    // attempt at every look-up.
    state.Indexed = true;
    state.Index.clear();
    const fs::path& root = Root();
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::none, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& file = it->path();
        const auto kind = KindOf(file.extension().string());
        if (!kind) continue;
        std::string name = fs::relative(file, root, ec).replace_extension().generic_string();
        int density = 1;
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "@2x") == 0) {
            name.resize(name.size() - 3);
            density = 2;
        }
        // The denser, sharper file of a name is its file, whichever is found first; a plain picture
        // beside a dense one is kept as its half-size picture.
        auto [slot, inserted] = state.Index.try_emplace(name, ResourceEntry{*kind, file, density, {}});
        if (inserted) continue;
        ResourceEntry& entry = slot->second;
        const bool pictures = *kind == ResourceKind::Texture && entry.Kind == ResourceKind::Texture;
        if (density > entry.Density) {
            // The plain file's path is copied out before the entry holding it is overwritten. The
            // branch below handles the opposite order of discovery, so both orders give the same
            // entry.
            fs::path plain = pictures ? entry.File : fs::path{};
            entry = ResourceEntry{*kind, file, density, std::move(plain)};
        } else if (pictures && density == 1 && entry.Density == 2) {
            entry.HalfFile = file;
        }
    }
}

const ResourceEntry* Resources::Find(std::string_view name) {
    State& state = Current();
    if (!state.Indexed) BuildIndex();
    if (IsCanonical(name)) {
        const auto it = state.Index.find(name);
        return it == state.Index.end() ? nullptr : &it->second;
    }
    const std::string key = Normalize(name);
    if (key.empty()) return nullptr;
    const auto it = state.Index.find(key);
    return it == state.Index.end() ? nullptr : &it->second;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const ResourceEntry* entry = Find(name);
    if (!entry || entry->Kind != ResourceKind::Text) return std::nullopt;
    std::ifstream in(entry->File, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file yields an empty string, not nullopt: inserting no characters sets only the
    // stream's fail state, which str() ignores.
    text << in.rdbuf();
    return std::move(text).str();
}

void Resources::Refresh() {
    Current().Indexed = false;
}

}  // namespace engine
