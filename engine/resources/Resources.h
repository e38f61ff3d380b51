// The packaged resources: a read-only folder of documents, pictures and sounds, reached by a name
// without extension. "/" and "\" are the same separator. The folder is indexed once, so a name can
// only ever reach a file inside it: names with "..", absolute names and drive letters are simply
// missing. A picture named "x@2x.png" is the resource "x" drawn at twice its logical size; a
// "x.png" beside it is its half-size picture, which a backend showing it small decodes instead.
//
// The folder comes from SetRoot (the --resources flag), the environment variable
// <prefix>RESOURCES, or a "resources" folder beside the executable (build tree) or in
// ../share/<name>, prefix and name being the application's (AppIdentity).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

enum class ResourceKind { Text, Texture, Sound };

struct ResourceEntry {
    ResourceKind Kind;
    std::filesystem::path File;
    int Density = 1;  // pixels per logical pixel of a picture
    // A dense picture's plain file of the same name ("x.png" beside "x@2x.png"), or empty. Its size
    // is not checked here (that takes reading it): Texture uses it only when it is File's halved.
    std::filesystem::path HalfFile;
};

class Resources {
public:
    // The environment variable's name after the application's prefix (AppIdentity).
    static constexpr const char* ENV_RESOURCES = "RESOURCES";

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // Finds the folder as described above; executablePath is argv[0] or /proc/self/exe.
    static std::filesystem::path FindDefaultRoot(const std::filesystem::path& executablePath);

    // The canonical form of a name: "\" turned to "/", no leading "./"; empty when the name
    // could leave the folder.
    static std::string Normalize(std::string_view name);
    // True when Normalize would hand the name back unchanged, so a look-up can use it as it is
    // (the names in the code are written canonically; building a copy of each costs a scene load).
    static bool IsCanonical(std::string_view name);

    static const ResourceEntry* Find(std::string_view name);
    static std::optional<std::string> LoadText(std::string_view name);
    // Re-reads the folder (tests that write resources on the fly).
    static void Refresh();

private:
    static void BuildIndex();
};

}  // namespace engine
