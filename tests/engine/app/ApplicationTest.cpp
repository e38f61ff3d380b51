/*
 * Checks the quit flag, the version string and the way integers are written. Most formatting tests
 * pass a locale built from the small facets defined here, so they give the same result on every
 * machine. The last two set LC_ALL instead and call FormatInteger without a locale, which makes it
 * use the user's.
 */
#include <gtest/gtest.h>

#include <climits>
#include <locale>

#include "engine/app/Application.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

TEST(Application, QuitIsARequestTheLoopReads) {
    // The flag outlives a test, so it is cleared at the start and again at the end.
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    // Asking twice is still one request: the single clear below removes it.
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(Application, VersionIsTheProjectVersion) {
    const std::string_view version = Application::Version();
    // major.minor.patch, as the build declares it
    ASSERT_FALSE(version.empty());
    EXPECT_NE(version, "0.0.0");
    int dots = 0;
    for (char c : version) {
        if (c == '.') {
            ++dots;
        } else {
            EXPECT_TRUE(c >= '0' && c <= '9') << version;
        }
    }
    EXPECT_EQ(dots, 2) << version;
}

// Groups as an English locale writes them, independent of the locales installed.
struct EnglishDigits : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // Group sizes are character values counted from the right: this is the byte 3, not the digit
    // '3', which would mean groups of 51.
    std::string do_grouping() const override { return "\3"; }
};
// Groups of three, then of two (as in India): the last size repeats.
struct IndianDigits : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // For 1234567 this splits off 567, then 34, then 12, giving 12,34,567.
    std::string do_grouping() const override { return "\3\2"; }
};
// A separator that is not ASCII (a narrow no-break space): the narrow facet only holds its first
// byte, the wide one the whole character.
struct NoBreakSpaceDigits : std::numpunct<char> {
    // U+202F is E2 80 AF in UTF-8, and a char can hold only the first of these bytes.
    char do_thousands_sep() const override { return '\xE2'; }
    std::string do_grouping() const override { return "\3"; }
};
struct WideNoBreakSpaceDigits : std::numpunct<wchar_t> {
    wchar_t do_thousands_sep() const override { return L'\u202F'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Application, FormatIntegerGroupsDigitsAsTheLocaleSays) {
    // The locale takes ownership of the facet and deletes it, so the bare new needs no delete.
    const std::locale english(std::locale::classic(), new EnglishDigits);
    // The values sit on the edges: 999 and 1000 around the first separator, -999 where the sign
    // must not count as a digit, and INT_MIN, whose negation does not fit in an int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {999999, "999,999"},
        {1234567, "1,234,567"},
        {-5, "-5"},
        {-999, "-999"},
        {-1234567, "-1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Application::FormatInteger(value, english), text) << value;

    EXPECT_EQ(Application::FormatInteger(1234567, std::locale(std::locale::classic(), new IndianDigits)),
              "12,34,567");
    // The narrow and the wide facet have separate ids, so one locale can carry both.
    const std::locale noBreak(std::locale(std::locale::classic(), new NoBreakSpaceDigits),
                              new WideNoBreakSpaceDigits);
    EXPECT_EQ(Application::FormatInteger(-1234567, noBreak), "-1\u202F234\u202F567");
}

TEST(Application, FormatIntegerInTheCLocaleHasNoGroups) {
    EXPECT_EQ(Application::FormatInteger(1234567, std::locale::classic()), "1234567");
    EXPECT_EQ(Application::FormatInteger(-42, std::locale::classic()), "-42");
}

TEST(Application, UserLocaleFallsBackToCWhenTheEnvironmentNamesAMissingOne) {
    // LC_ALL overrides the other locale variables, so the machine's own settings cannot affect the
    // result.
    test::ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(Application::FormatInteger(1234567), "1234567");
}

TEST(Application, FormatIntegerFollowsAnInstalledEnglishLocale) {
    try {
        // Constructing a locale that is not installed throws, and the test is then skipped, not
        // failed.
        std::locale probe("en_US.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "en_US.UTF-8 is not installed";
    }
    test::ScopedEnv all("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(Application::FormatInteger(12345), "12,345");
    EXPECT_EQ(Application::FormatInteger(0), "0");
    EXPECT_EQ(Application::FormatInteger(-1234567), "-1,234,567");
}

}  // namespace
}  // namespace engine
