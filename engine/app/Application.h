// Services of the running application: the quit request the main loop reads, opening a web page
// in the user's browser, the version string and numbers written the way the user's locale writes
// them.
#pragma once

#include <functional>
#include <locale>
#include <string>
#include <string_view>

namespace engine {

class Application {
public:
    // Hands the URL to whatever shows it; true when it was started.
    using UrlOpener = std::function<bool(const std::string& url)>;

    static constexpr size_t MAX_URL_LENGTH = 2048;

    // Asks the main loop to end after the current frame.
    static void Quit();
    static bool QuitRequested();
    // Forgets a quit request (a test, or a backend that restarts its loop).
    static void ClearQuitRequest();

    // Opens an http or https address. Anything else, or an address with characters a URL cannot
    // hold, is refused with a warning and never reaches the opener. True when the opener took it.
    static bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // Replaces the opener (the headless backend records instead of opening); an empty one
    // restores the system browser. Returns the previous opener.
    static UrlOpener SetUrlOpener(UrlOpener opener);
    // The default opener: runs xdg-open with the URL as its only argument, without a shell.
    static bool OpenInSystemBrowser(const std::string& url);

    // The project version, e.g. "0.1.0".
    static std::string_view Version();

    // The integer with the digit grouping of the user's locale (LC_ALL, LC_NUMERIC, LANG):
    // 12345 is "12,345" in an English locale, "12345" where the locale groups nothing or
    // cannot be loaded.
    static std::string FormatInteger(int value);
    static std::string FormatInteger(int value, const std::locale& locale);
    // The user's locale, or the "C" locale when the environment names one that is not installed.
    static std::locale UserLocale();
};

}  // namespace engine
