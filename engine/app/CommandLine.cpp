#include "engine/app/CommandLine.h"

#include <charconv>
#include <system_error>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DATA_DIR = "--data-dir";
constexpr std::string_view RESOURCES = "--resources";
constexpr std::string_view SEED = "--seed";

std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

std::string CommandLine::Parse(const std::vector<std::string_view>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            Rest.insert(Rest.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
            break;
        }
        std::string_view flag = argument;
        std::optional<std::string_view> value;
        if (const size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            flag = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (flag != DATA_DIR && flag != RESOURCES && flag != SEED) {
            Rest.emplace_back(argument);
            continue;
        }
        if (!value) {
            // A following flag is a forgotten value, not a folder called "--seed".
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
                return std::string(flag) + " needs a value";
            }
            value = arguments[++i];
        }
        if (value->empty()) return std::string(flag) + " needs a value";

        if (flag == SEED) {
            Seed = ParseSeed(*value);
            if (!Seed)
                return "--seed expects a whole number from 0 to 18446744073709551615, not '" +
                       std::string(*value) + "'";
        } else if (flag == RESOURCES) {
            std::error_code ec;
            if (!fs::is_directory(fs::path(*value), ec)) {
                return "--resources: '" + std::string(*value) + "' is not a folder";
            }
            ResourcesDir = fs::path(*value);
        } else {
            std::error_code ec;
            if (fs::exists(fs::path(*value), ec) && !fs::is_directory(fs::path(*value), ec)) {
                return "--data-dir: '" + std::string(*value) + "' exists and is not a folder";
            }
            DataDir = fs::path(*value);
        }
    }
    return {};
}

void CommandLine::Apply() const {
    if (DataDir) Storage::SetRoot(*DataDir);
    if (ResourcesDir) Resources::SetRoot(*ResourcesDir);
    if (Seed) Random::Global().Seed(*Seed);
}

std::string CommandLine::ParseAndApply(int argc, const char* const* argv, CommandLine& out) {
    std::string error = out.Parse(argc, argv);
    if (error.empty()) out.Apply();
    return error;
}

}  // namespace engine
