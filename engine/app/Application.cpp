#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/app/Url.h"
#include "engine/log/Log.h"

extern char** environ;

#ifndef APP_VERSION
#define APP_VERSION "0.0.0"
#endif

namespace engine {

namespace {

std::atomic<bool>& QuitFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

Application::UrlOpener& CurrentOpener() {
    static Application::UrlOpener opener;
    return opener;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The group separator as UTF-8. The narrow facet holds a single byte, which for locales whose
// separator is a non-ASCII character (a no-break space, say) is only the first byte of it; the
// wide facet has the whole character.
std::string GroupSeparator(const std::locale& locale) {
    const char narrow = std::use_facet<std::numpunct<char>>(locale).thousands_sep();
    if (static_cast<unsigned char>(narrow) < 0x80)
        return narrow == '\0' ? std::string() : std::string(1, narrow);
    if (!std::has_facet<std::numpunct<wchar_t>>(locale)) return {};
    const wchar_t wide = std::use_facet<std::numpunct<wchar_t>>(locale).thousands_sep();
    const auto code = static_cast<char32_t>(wide);
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    std::string text;
    AppendUtf8(text, code);
    return text;
}

}  // namespace

void Application::Quit() {
    QuitFlag() = true;
}
bool Application::QuitRequested() {
    return QuitFlag();
}
void Application::ClearQuitRequest() {
    QuitFlag() = false;
}

bool Application::IsOpenableUrl(std::string_view url) {
    return IsWebUrl(url, MAX_URL_LENGTH);
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // Cut the echo short: the refused text may be huge or hold control characters.
        std::string shown(url.substr(0, 80));
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        }
        Log::Warning("Application: refused to open '{}'{}: only http and https addresses can be opened",
                     shown, url.size() > shown.size() ? "..." : "");
        return false;
    }
    const std::string text(url);
    const UrlOpener& opener = CurrentOpener();
    return opener ? opener(text) : OpenInSystemBrowser(text);
}

Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    UrlOpener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

bool Application::OpenInSystemBrowser(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    // No shell: the URL is one argument of xdg-open, so nothing in it is ever interpreted.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Application: cannot start xdg-open: {}", std::strerror(error));
        return false;
    }
    // xdg-open may stay until the browser closes; reap it off the main thread so it never
    // lingers as a zombie and the frame never waits for it.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::string_view Application::Version() {
    return APP_VERSION;
}

std::locale Application::UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string Application::FormatInteger(int value) {
    return FormatInteger(value, UserLocale());
}

std::string Application::FormatInteger(int value, const std::locale& locale) {
    // The magnitude as unsigned, so INT_MIN has one too.
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const std::string digits = std::to_string(magnitude);
    const std::string grouping = std::use_facet<std::numpunct<char>>(locale).grouping();
    const std::string separator = GroupSeparator(locale);

    // Walk from the last digit; each grouping entry is the size of the next group to the left,
    // the last one repeats, and a size of 0 or CHAR_MAX ends the grouping.
    std::string reversed;
    size_t groupIndex = 0;
    int inGroup = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        const int size = grouping.empty() ? 0 : static_cast<int>(grouping[groupIndex]);
        if (!separator.empty() && size > 0 && size != CHAR_MAX && inGroup == size) {
            reversed.append(separator.rbegin(), separator.rend());
            inGroup = 0;
            if (groupIndex + 1 < grouping.size()) ++groupIndex;
        }
        reversed += digits[i];
        ++inGroup;
    }
    if (value < 0) reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace engine
