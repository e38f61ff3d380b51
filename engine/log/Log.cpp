/*
 * Filters messages by level and hands the ones kept to one process-wide sink, or to stderr when no
 * sink is set. LogCapture installs itself as that sink, stores the lines it receives and puts the
 * former sink back when destroyed.
 */
#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/app/AppIdentity.h"

namespace engine {

namespace {

// Built on first call, so logging during static initialisation elsewhere finds it ready.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Debug;
    return level;
}

bool& VerboseTerminal() {
    static bool verbose = false;
    return verbose;
}

void WriteToStderr(LogLevel level, std::string_view message) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: 12345 ms prints as 345.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The application's name first, so lines of programs sharing a terminal can be told apart.
    const std::string& prefix = AppIdentity::Current().LogPrefix;
    fmt::print(stderr, "{}{}{:02}:{:02}:{:02}.{:03} [{}] {}\n", prefix, prefix.empty() ? "" : " ",
               local.tm_hour, local.tm_min, local.tm_sec, millis, ToString(level), message);
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "?";
}

bool Log::Keeps(LogLevel level) {
    // At the default minimum of Debug, an Info message passes with a sink or verbose on; otherwise
    // only Warning and above reach stderr.
    return level >= MinimumLevel() && (CurrentSink() || level >= LogLevel::Warning || VerboseTerminal());
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!Keeps(level)) return;
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    // Handed back so the caller can restore it later; an empty sink means stderr.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

void Log::SetVerbose(bool verbose) {
    VerboseTerminal() = verbose;
}

bool Log::Verbose() {
    return VerboseTerminal();
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place while installed.
    _previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        _lines.push_back(LogLine{level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, or a sink pointing to a destroyed capture is put
    // back.
    Log::SetSink(std::move(_previous));
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    for (const LogLine& line : _lines) {
        // The whole text must be equal: "disk" does not match "disk full".
        if (line.Level == level && line.Message == message) return true;
    }
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t count = 0;
    for (const LogLine& line : _lines) count += line.Level == level ? 1 : 0;
    return count;
}

}  // namespace engine
