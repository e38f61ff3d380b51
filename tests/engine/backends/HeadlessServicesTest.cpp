/*
 * Checks that the headless backend notes opened addresses and a quit request for a test to read,
 * and still refuses addresses that are not web ones.
 */
#include "engine/app/Application.h"
#include "engine/backends/headless/Headless.h"

#include <gtest/gtest.h>

namespace engine {

TEST(HeadlessServices, RecordsUrlsAndQuitInsteadOfActing) {
    Headless app;
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_TRUE(Application::OpenUrl("https://example.org/store"));
    EXPECT_FALSE(Application::OpenUrl("file:///etc/passwd"));
    Application::Quit();
    ASSERT_EQ(app.OpenedUrls().size(), 1u);
    EXPECT_EQ(app.OpenedUrls()[0], "https://example.org/store");
    EXPECT_TRUE(app.QuitRequested());

    // A new Headless starts with empty records, even while the first still exists.
    Headless next;
    EXPECT_FALSE(next.QuitRequested());
    EXPECT_TRUE(next.OpenedUrls().empty());
}

}  // namespace engine
