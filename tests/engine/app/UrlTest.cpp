/*
 * Checks which addresses Application agrees to open and what happens to them afterwards. One table
 * of addresses serves both the check alone, IsOpenableUrl, and the full path through OpenUrl,
 * where an accepted address goes to the current opener and a refused one becomes a warning.
 * UrlCapture takes the opener's place while it lives, so those tests start no browser. The last
 * two tests call OpenInSystemBrowser directly and control what it finds through PATH.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/UrlCapture.h"
#include "engine/log/Log.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

struct UrlCase {
    const char* Url;
    bool Accepted;
};

const UrlCase URL_CASES[] = {
    {"https://example.com", true},
    {"http://example.com/", true},
    {"HTTPS://EXAMPLE.COM/Path", true},
    {"HtTp://example.com", true},
    {"https://store.example.com/apps/details?id=com.example.pisti", true},
    {"https://example.com:8443/a/b;c?x=1&y=%20#top", true},
    {"https://127.0.0.1/", true},
    {"https://[2001:db8::1]:443/", true},
    {"https://example.com/a/$(rm%20-rf)'", true},  // harmless: never reaches a shell
    {"", false},
    {"javascript:alert(1)", false},
    {"JavaScript://example.com/%0Aalert(1)", false},
    {"file:///etc/passwd", false},
    {"ftp://example.com/", false},
    {"mailto:someone@example.com", false},
    {"example.com", false},
    {"//example.com", false},
    {"http:example.com", false},
    {"https://", false},
    {"https:///path", false},
    {"http://x y", false},
    {"https://example.com/a b", false},
    {"https://example.com/\n", false},
    {"https://example.com/\"quoted\"", false},
    {"https://example.com/<script>", false},
    {"https://example.com/%zz", false},
    {"https://example.com/%4", false},
    {"https://user:pw@example.com/", false},
    {"https://example.com@evil.example/", false},
    {"https://-leading.example.com/", false},
    {"https://a..b/", false},
    {"https://example.com:0/", false},
    {"https://example.com:65536/", false},
    {"https://example.com:/", false},
    {"https://[::1/", false},
    {"https://ex\xC3\xA4mple.com/", false},
    {"-https://example.com", false},
    {"https://example.com/#a#b", false},
};

TEST(Url, AcceptsOnlyWellFormedWebAddresses) {
    for (const UrlCase& c : URL_CASES) {
        EXPECT_EQ(Application::IsOpenableUrl(c.Url), c.Accepted) << c.Url;
    }
}

TEST(Url, LengthIsBounded) {
    const std::string base = "https://example.com/";
    // The base's length is taken off, so this address is exactly MAX_URL_LENGTH long and the limit
    // itself is allowed.
    EXPECT_TRUE(
        Application::IsOpenableUrl(base + std::string(Application::MAX_URL_LENGTH - base.size(), 'a')));
    EXPECT_FALSE(Application::IsOpenableUrl(base + std::string(Application::MAX_URL_LENGTH, 'a')));
    // A host label of 300 letters, where DNS allows 63.
    EXPECT_FALSE(Application::IsOpenableUrl("https://" + std::string(300, 'a') + ".com/"));
}

TEST(Url, RefusedAddressesNeverReachTheOpener) {
    UrlCapture capture;
    LogCapture log;
    // With the capture in place OpenUrl returns true for each accepted address, so its result can
    // be compared with the table directly.
    for (const UrlCase& c : URL_CASES) EXPECT_EQ(Application::OpenUrl(c.Url), c.Accepted) << c.Url;
    EXPECT_FALSE(Application::OpenUrl("https://example.com/" + std::string(5000, 'a')));

    std::vector<std::string> expected;
    size_t refused = 1;  // the long one
    for (const UrlCase& c : URL_CASES) {
        if (c.Accepted) {
            expected.emplace_back(c.Url);
        } else {
            ++refused;
        }
    }
    // Equal lists mean that the accepted addresses arrived unchanged, in order and once each, and
    // that no refused one got through.
    EXPECT_EQ(capture.Urls(), expected);
    EXPECT_EQ(log.Count(LogLevel::Warning), refused);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Application: refused to open 'javascript:alert(1)': only http and https addresses "
                     "can be opened"));
    // The echo of a refused address is short and has no control characters.
    for (const LogLine& line : log.Lines()) {
        // The refused addresses include one of over 5000 characters and one that ends in a line
        // break, so the echo has to be both shortened and cleaned.
        EXPECT_LT(line.Message.size(), 200u);
        EXPECT_EQ(line.Message.find('\n'), std::string::npos);
    }
}

TEST(Url, CaptureRestoresThePreviousOpener) {
    std::vector<std::string> outer;
    // The opener holds a reference to outer, so it must be replaced before outer goes out of
    // scope; the last line of the test does that.
    Application::SetUrlOpener([&](const std::string& url) {
        outer.push_back(url);
        return false;  // an opener may fail; OpenUrl reports it
    });
    {
        UrlCapture capture;
        EXPECT_TRUE(Application::OpenUrl("https://example.com/inner"));
        EXPECT_EQ(capture.Urls().size(), 1u);
    }
    // The address is well formed, so this false comes from the outer opener, which also proves
    // that it is back in place.
    EXPECT_FALSE(Application::OpenUrl("https://example.com/outer"));
    EXPECT_EQ(outer, std::vector<std::string>{"https://example.com/outer"});
    Application::SetUrlOpener({});
}

// The system opener runs the first "xdg-open" on PATH; a stand-in script writes down what it got.
// A shell would have split this address at ';' and '&' and run the command substitution.
TEST(Url, SystemBrowserGetsTheAddressAsOneArgumentWithoutAShell) {
    test::TempFolder folder;
    const auto argsFile = folder.Path() / "args";
    // The script writes to a temporary name and then renames it, so the file the test waits for is
    // complete as soon as it exists.
    const auto script = folder.Write("bin/xdg-open",
                                     "#!/bin/sh\n"
                                     "printf '%s\\n' \"$#\" \"$1\" > '" +
                                         argsFile.string() +
                                         ".tmp'\n"
                                         "mv '" +
                                         argsFile.string() + ".tmp' '" + argsFile.string() + "'\n");
    // The script must be executable to be found and run through PATH.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    // The script's folder goes in front to win over an installed xdg-open; the rest of PATH stays
    // because the script needs mv.
    test::ScopedEnv env("PATH", (folder.Path() / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));

    const std::string url = "https://example.com/a;b&c=$(touch%20x)'*";
    ASSERT_TRUE(Application::OpenInSystemBrowser(url));

    // The opener may return before the script has finished, so wait for its file, at most 1000
    // times 10 ms, about 10 seconds. If it never appears, the comparison below fails on an empty
    // text.
    for (int i = 0; i < 1000 && !std::filesystem::exists(argsFile); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(argsFile);
    std::stringstream text;
    text << in.rdbuf();
    // The first line is the script's argument count, the second its first argument.
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
}

TEST(Url, MissingSystemOpenerIsAWarningNotACrash) {
    test::TempFolder folder;
    // PATH holds nothing but an empty folder, so no xdg-open can be found even where one is
    // installed.
    test::ScopedEnv env("PATH", folder.Path().string());
    LogCapture log;
    EXPECT_FALSE(Application::OpenInSystemBrowser("https://example.com/"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine
