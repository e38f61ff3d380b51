// The flags every executable of the project accepts: --data-dir DIR (the persistent folder),
// --resources DIR (the packaged resources) and --seed N (the random source). Both "--flag value"
// and "--flag=value" are read. Every other argument is left, in order, for the application; after
// a lone "--" nothing more is read as an engine flag.
//
// Parse only reads and checks; Apply hands the values to Storage, Resources and Random. A bad
// value gives an error text for the application to print, never an exit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
public:
    std::optional<std::filesystem::path> DataDir;
    std::optional<std::filesystem::path> ResourcesDir;
    std::optional<uint64_t> Seed;
    // The arguments that are not engine flags, without the program name.
    std::vector<std::string> Rest;

    // Returns an empty text when every engine flag was well formed, else what is wrong.
    std::string Parse(int argc, const char* const* argv);
    std::string Parse(const std::vector<std::string_view>& arguments);
    void Apply() const;

    // Parse then Apply, for a main function: the error text, empty on success.
    static std::string ParseAndApply(int argc, const char* const* argv, CommandLine& out);
};

}  // namespace engine
