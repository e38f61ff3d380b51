/*
 * Turns the arguments into engine settings in two stages, so a bad line changes nothing in the
 * engine. The constructor binds each flag to a public member, and Read screens the raw arguments,
 * lets CLI11 fill those members, then looks for repeated flags and at the environment. Apply hands
 * the members to the engine's global services, and ParseAndApply runs both stages for a main
 * function. The help's defaults are built in the constructor, so the application's identity must
 * be set before that.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <system_error>

#include "engine/app/AppIdentity.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The whole text has to be one number in range: "12x" stops from_chars before the end, and
// 18446744073709551616 overflows it, so both give nothing. The test of the first character also
// turns away a sign or a leading space.
std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The defaults as the help shows them, with the application's names.
std::string DataDefault() {
    // With the prefix "GAME_" the text starts with "$GAME_DATA_DIR, else "; without a prefix that
    // part drops out, because no variable is read then.
    const std::string variable = AppIdentity::EnvironmentName(Storage::ENV_DATA_DIR);
    const std::string& folder = AppIdentity::Current().FolderName;
    std::string text = variable.empty() ? "" : "$" + variable + ", else ";
    return text + "$XDG_DATA_HOME/" + folder + " or ~/.local/share/" + folder;
}

std::string ResourcesDefault() {
    const std::string variable = AppIdentity::EnvironmentName(Resources::ENV_RESOURCES);
    std::string text = variable.empty() ? "" : "$" + variable + ", else ";
    return text + "the resources folder installed with the program";
}

std::string VerboseDefault() {
    const std::string variable = AppIdentity::EnvironmentName(CommandLine::ENV_VERBOSE);
    return variable.empty() ? "off" : "off unless $" + variable + " is set";
}

}  // namespace

// CLI11 passes a validator the text by mutable reference and would keep a change made to it. The
// check sees it as const, so it can refuse a value but not rewrite it.
CLI::Validator CommandLine::Check(std::function<std::string(const std::string&)> check) {
    // No name: the help shows the flag's own value name (N, DIR) and nothing after it.
    return CLI::Validator([check = std::move(check)](std::string& text) { return check(text); }, "");
}

CommandLine::CommandLine(std::string program, std::string description)
    : _program(std::move(program)), _app(std::move(description), _program) {
    // Every value flag takes its value once; a second one is reported after the parse.
    _app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    _app.set_help_flag("-h,--help", "print this help and exit");
    _app.add_option("--data-dir", DataDir,
                    "keep the user's documents in DIR (default: " + DataDefault() + ")")
        ->type_name("DIR");
    _app.add_option("--resources", ResourcesDir,
                    "read the packaged resources from DIR (default: " + ResourcesDefault() + ")")
        ->type_name("DIR")
        ->check(Check([](const std::string& text) {
            // With an error code, is_directory returns false for a path it cannot examine instead
            // of throwing through the parser.
            std::error_code ec;
            return fs::is_directory(fs::path(text), ec) ? std::string() : "'" + text + "' is not a folder";
        }));
    // The flag takes no value of its own, so "--verbose=false" is an error and not a way to switch
    // it off.
    _app.add_flag("--verbose", Verbose,
                  "show every log line on the terminal, not only warnings and errors (default: " +
                      VerboseDefault() + ")")
        ->disable_flag_override();
    _app.add_option(
            "--seed", Seed,
            "seed every random decision, so a run can be replayed (default: the same fixed seed every run)")
        ->type_name("N")
        ->check(Check([](const std::string& text) {
            return ParseSeed(text)
                       ? std::string()
                       : "expects a whole number from 0 to 18446744073709551615, not '" + text + "'";
        }));
}

CommandLine::Outcome CommandLine::Error(const std::string& text) const {
    return Outcome{false, USAGE_ERROR,
                   _program + ": " + text + "\nRun '" + _program + " --help' for every flag.\n"};
}

int CommandLine::Refuse(const std::string& error) const {
    std::fputs(Error(error).Text.c_str(), stderr);
    return USAGE_ERROR;
}

CommandLine::Outcome CommandLine::Read(std::vector<std::string> arguments) {
    const auto error = [this](const std::string& text) { return Error(text); };
    // A value flag followed by another flag lost its value: "--data-dir --seed 1" must not make
    // a folder called "--seed".
    // "--seed=" is as empty.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Only long options that need a value are screened here. Switches such as --verbose expect
        // none, and unknown names, short flags and bare words are left for CLI11 to judge.
        const CLI::Option* option = argument.starts_with("--") ? _app.get_option_no_throw(name) : nullptr;
        if (!option || option->get_expected_min() < 1) continue;
        if (equals != std::string::npos) {
            if (equals + 1 == argument.size()) return error(name + " needs a value");
        } else if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--")) {
            return error(name + " needs a value");
        } else {
            ++i;
        }
    }
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CallForHelp derives from ParseError, so it must be caught first or the help would be
    // reported as an error. Its exit code 0 later sends the text to stdout.
    try {
        _app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return Outcome{false, 0, _app.help()};
    } catch (const CLI::ParseError& failure) {
        return error(failure.what());
    }
    // TakeLast lets a repeated flag through the parse, so it is caught here. The count is of
    // collected values, so a flag added through Flags() must take a single one.
    for (const CLI::Option* option : _app.get_options()) {
        if (option->count() > 1) return error(option->get_name() + " is given more than once");
    }
    // The environment can only switch this on: "0" leaves --verbose in force.
    if (const auto verbose = AppIdentity::Environment(ENV_VERBOSE); verbose && *verbose != "0")
        Verbose = true;
    // The environment's resources folder stands in for the flag, so it is held to the same check.
    if (!ResourcesDir) {
        // The folder is checked but not stored in ResourcesDir, so Apply sets no root for it. When
        // the flag is given, the variable is not looked at, even if it names a bad folder.
        const std::string variable = AppIdentity::EnvironmentName(Resources::ENV_RESOURCES);
        if (const auto folder = AppIdentity::Environment(Resources::ENV_RESOURCES)) {
            std::error_code ec;
            if (!fs::is_directory(fs::path(*folder), ec))
                return error("$" + variable + ": '" + *folder + "' is not a folder");
        }
    }
    return {};
}

// Values that were not given leave the engine's own defaults alone; only the verbose setting is
// written every time.
void CommandLine::Apply() const {
    if (DataDir) Storage::SetRoot(*DataDir);
    if (ResourcesDir) Resources::SetRoot(*ResourcesDir);
    if (Seed) Random::Global().Seed(*Seed);
    Log::SetVerbose(Verbose);
}

// An empty result means go on, while 0 means exit after the help, so callers must test whether
// there is a value, not whether it is zero.
std::optional<int> CommandLine::ParseAndApply(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const Outcome outcome = Read(std::move(arguments));
    if (!outcome.Run) {
        std::fputs(outcome.Text.c_str(), outcome.ExitCode == 0 ? stdout : stderr);
        return outcome.ExitCode;
    }
    Apply();
    return std::nullopt;
}

// The stack is unwound before the handler prints, so the local objects of run are already
// destroyed by then.
int RunMain(const char* program, int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}

}  // namespace engine
