// The command line of an executable: one parser for the flags every executable of the project
// accepts, --data-dir DIR (the persistent folder), --resources DIR (the packaged resources) and
// --seed N (the random source), --verbose (every log line on the terminal), and for those the application
// adds through Flags(). Both
// "--flag value" and "--flag=value" are read. An unknown argument, a flag given twice or a bad
// value is an error; --help lists every flag with its meaning and default.
//
// Read only reads and checks; Apply hands the engine's values to Storage, Resources, Random and Log.
// Whether --data-dir is usable is the application's call (Storage::CheckFolder): the game plays
// on without saving when it is not, a tool refuses it. The resources folder named by the
// environment (<prefix>RESOURCES) is checked as --resources is.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class CommandLine {
public:
    // The exit code of a program whose command line is wrong.
    static constexpr int USAGE_ERROR = 2;
    // The environment variable's name after the application's prefix: set (and not "0"), the
    // terminal shows every log line, as --verbose does.
    static constexpr const char* ENV_VERBOSE = "VERBOSE";

    // What reading found: whether the program goes on; if not, the text to print (the help on
    // stdout, an error on stderr) and the exit code.
    struct Outcome {
        bool Run = true;
        int ExitCode = 0;
        std::string Text;
    };

    // program names the executable in the help and the errors; description heads the help.
    CommandLine(std::string program, std::string description);

    std::optional<std::filesystem::path> DataDir;
    std::optional<std::filesystem::path> ResourcesDir;
    std::optional<uint64_t> Seed;
    bool Verbose = false;  // --verbose or the environment

    // Where the application adds its own flags (and a footer for the help).
    CLI::App& Flags() { return _app; }

    // Reads the arguments (without the program name).
    Outcome Read(std::vector<std::string> arguments);
    void Apply() const;

    // For a main function: reads argv, prints what must be printed and applies the engine's
    // values. Nothing when the program goes on, else the code it exits with.
    std::optional<int> ParseAndApply(int argc, const char* const* argv);

    // For a check an application makes once the line is read: prints the error as Read does and
    // returns the exit code of a wrong command line.
    int Refuse(const std::string& error) const;

    // A check for a flag's text: the error message for a bad value, empty for a good one.
    static CLI::Validator Check(std::function<std::string(const std::string&)> check);

private:
    Outcome Error(const std::string& text) const;

    std::string _program;
    CLI::App _app;
};

// Runs an application's main: anything thrown past it (a library's error) ends the run with one
// line naming the program and the cause, and exit code 1, never an abort with no word of why.
int RunMain(const char* program, int (*run)(int, char**), int argc, char** argv);

}  // namespace engine
