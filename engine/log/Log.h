// The log: debug, information, warning and error lines. By default each line goes to stderr with
// the application's log prefix (AppIdentity), the time of day and its level, and the terminal
// shows only warnings and errors unless the run is verbose (--verbose, or the environment,
// through CommandLine); a test installs a capture, which sees every line written.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    // Whether a line of this level goes anywhere (a capture, or the terminal); a line that
    // would be dropped need not be built. The formatting overloads below check it themselves.
    static bool Keeps(LogLevel level);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Formatting with positional fields: Log::Error("class {0}", name).
    template <class... A>
    static void Debug(fmt::format_string<A...> format, A&&... args) {
        if (Keeps(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        if (Keeps(LogLevel::Info)) Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        if (Keeps(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        if (Keeps(LogLevel::Error)) Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    // Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Lines below this level are not written at all (the simulator keeps only warnings and
    // errors); by default every line is.
    static void SetMinimumLevel(LogLevel level);
    // Whether the terminal (the default sink) shows every line; otherwise only warnings and errors.
    static void SetVerbose(bool verbose);
    static bool Verbose();
};

struct LogLine {
    LogLevel Level;
    std::string Message;
    bool operator==(const LogLine&) const = default;
};

// Collects every line written while it is alive, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(LogLevel level, std::string_view message) const;
    size_t Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
    Log::Sink _previous;
};

}  // namespace engine
