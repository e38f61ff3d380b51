/*
 * Drives a simulated ad service and its ads through loads, clock updates and destruction, and
 * checks what a subscribed listener hears. A load only queues an answer, and a later Update
 * delivers it through the ad's signals, so the tests look at the state both before and after an
 * Update. The outcome of an operation is set on the service ahead of the load it should affect.
 * The last test turns to the global service slots and the packaged settings instead.
 */
#include <gtest/gtest.h>

#include "engine/config/Config.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/LocalAdvertising.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Counts the notifications of one ad, as the game's ad component would subscribe to them.
struct Listener {
    int Loaded = 0;
    std::vector<std::string> Failures;
    void OnLoaded() { ++Loaded; }
    void OnFailed(const std::string& message) { Failures.push_back(message); }

    // Takes banners and interstitials alike, as it needs only the two signals by name. The
    // connections hold this listener's address, so it must not be moved or copied while an ad can
    // still notify it.
    template <class Ad>
    void Watch(Ad& ad) {
        Registrations.Add(ad.OnAdLoaded.Connect(this, &Listener::OnLoaded));
        Registrations.Add(ad.OnAdFailedToLoad.Connect(this, &Listener::OnFailed));
    }
    // Declared last, so it is destroyed before the counters that the connected handlers write to.
    Subscriptions Registrations;
};

TEST(LocalAdvertising, BannerLoadsLaterAndIsVisibleOnlyWhenShownAndLoaded) {
    LocalAdvertising ads;
    auto banner = ads.CreateBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
    Listener listener;
    listener.Watch(*banner);

    banner->LoadAd(ads.BuildRequest());
    EXPECT_EQ(listener.Loaded, 0);  // never inside the call
    banner->Show();
    EXPECT_FALSE(ads.BannerVisible());  // nothing loaded yet
    // With no delay the answer is due at the first update, even at time 0. The earlier Show is
    // remembered: the banner appears on loading without a second call.
    ads.Update(0.0);
    EXPECT_EQ(listener.Loaded, 1);
    EXPECT_TRUE(ads.BannerVisible());
    // Hiding keeps the loaded ad. The next Show brings it back without a new request, which is why
    // the load count is still 1 at the end.
    banner->Hide();
    EXPECT_FALSE(ads.BannerVisible());
    banner->Show();
    EXPECT_TRUE(ads.BannerVisible());
    banner.reset();
    EXPECT_FALSE(ads.BannerVisible());
    EXPECT_EQ(ads.BannerLoadCount(), 1);
}

TEST(LocalAdvertising, FailuresCarryTheMessageAndShowNothing) {
    LocalAdvertising ads;
    ads.SetOutcome(AdOperation::LoadBanner, {false, 0.0, "No fill"});
    ads.SetOutcome(AdOperation::LoadInterstitial, {false, 0.0, "Network error"});
    auto banner = ads.CreateBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
    auto interstitial = ads.CreateInterstitial("unit");
    auto nameless = ads.CreateInterstitial("");
    Listener bannerListener, interstitialListener, namelessListener;
    bannerListener.Watch(*banner);
    interstitialListener.Watch(*interstitial);
    namelessListener.Watch(*nameless);

    // Success is set around this one load, so the failure expected below comes from the empty unit
    // id and not from the configured outcome.
    ads.SetOutcome(AdOperation::LoadInterstitial, {true, 0.0, ""});
    nameless->LoadAd({});
    ads.SetOutcome(AdOperation::LoadInterstitial, {false, 0.0, "Network error"});
    banner->LoadAd({});
    interstitial->LoadAd({});
    // Asked for on purpose, so that BannerVisible is false because of the failed load and not for
    // want of a Show.
    banner->Show();
    ads.Update(0.0);
    EXPECT_EQ(bannerListener.Failures, std::vector<std::string>{"No fill"});
    EXPECT_EQ(interstitialListener.Failures, std::vector<std::string>{"Network error"});
    EXPECT_EQ(namelessListener.Failures, std::vector<std::string>{"no ad unit id"});
    EXPECT_EQ(bannerListener.Loaded + interstitialListener.Loaded + namelessListener.Loaded, 0);
    EXPECT_FALSE(ads.BannerVisible());
    EXPECT_FALSE(interstitial->IsLoaded());
}

TEST(LocalAdvertising, InterstitialIsUsedUpByShowing) {
    LocalAdvertising ads;
    ads.SetOutcome(AdOperation::LoadInterstitial, {true, 5.0, ""});
    auto interstitial = ads.CreateInterstitial("unit");
    Listener listener;
    listener.Watch(*interstitial);

    interstitial->Show();  // nothing loaded: nothing shown
    EXPECT_EQ(ads.InterstitialShownCount(), 0);
    interstitial->LoadAd({});
    // The delay starts at the first update after the load: 10.0 + 5.0 makes the ad due at 15.0, so
    // 14.9 is still too early.
    ads.Update(10.0);
    ads.Update(14.9);
    EXPECT_FALSE(interstitial->IsLoaded());
    ads.Update(15.0);
    EXPECT_EQ(listener.Loaded, 1);
    ASSERT_TRUE(interstitial->IsLoaded());
    // Showing consumes the loaded ad, so the Show after it finds nothing and the count stays at 1.
    interstitial->Show();
    EXPECT_EQ(ads.InterstitialShownCount(), 1);
    EXPECT_FALSE(interstitial->IsLoaded());
    interstitial->Show();
    EXPECT_EQ(ads.InterstitialShownCount(), 1);
    EXPECT_EQ(ads.InterstitialLoadCount(), 1);
}

TEST(LocalAdvertising, AnAdDestroyedBeforeItsAnswerGetsNone) {
    LocalAdvertising ads;
    auto banner = ads.CreateBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
    auto interstitial = ads.CreateInterstitial("unit");
    Listener listener;
    listener.Watch(*banner);
    listener.Watch(*interstitial);
    banner->LoadAd({});
    interstitial->LoadAd({});
    // Both ads go while their answers are still queued. Update has to drop those entries without
    // calling into destroyed objects, and the pending count of 0 shows that none stay behind.
    banner.reset();
    interstitial.reset();
    ads.Update(0.0);
    EXPECT_EQ(listener.Loaded, 0);
    EXPECT_EQ(ads.PendingReplies(), 0u);

    // And an ad may outlive its service: it just hears nothing more.
    auto service = std::make_unique<LocalAdvertising>();
    auto orphan = service->CreateInterstitial("unit");
    orphan->LoadAd({});
    // The ad is now alone with a request outstanding. Neither IsLoaded nor its destructor, which
    // runs at the end of the test, may reach back into the destroyed service.
    service.reset();
    EXPECT_FALSE(orphan->IsLoaded());
}

TEST(LocalAdvertising, OutcomesFromTheSettings) {
    Config config;
    config.Set(LocalAdvertising::BANNER_KEY, "failure@1.5");
    config.Set(LocalAdvertising::INTERSTITIAL_KEY, "later");
    LogCapture log;
    const auto ads = LocalAdvertising::FromConfig(config);
    EXPECT_FALSE(ads->Outcome(AdOperation::LoadBanner).Succeeds);
    EXPECT_EQ(ads->Outcome(AdOperation::LoadBanner).Delay, 1.5);
    // "later" is not an outcome, so the interstitial falls back to success and accounts for the
    // single warning; the well-formed banner setting adds none.
    EXPECT_TRUE(ads->Outcome(AdOperation::LoadInterstitial).Succeeds);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(Services, StartLocalAndCanBeReplaced) {
    // The packaged settings are all well-formed outcomes.
    Resources::SetRoot(PISTI_SOURCE_DIR "/resources");
    Config::Global().Load();
    // Capture starts after the settings are loaded, so it covers only what the service lookups
    // log.
    LogCapture log;
    EXPECT_NE(dynamic_cast<LocalGamesService*>(&Services::Games()), nullptr);
    EXPECT_NE(dynamic_cast<LocalAdvertising*>(&Services::Ads()), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);

    auto mine = std::make_unique<LocalGamesService>();
    GamesService* raw = mine.get();
    // SetGames hands back ownership of the service it replaces. Holding on to it keeps that
    // service alive until it is put back below.
    auto previous = Services::SetGames(std::move(mine));
    EXPECT_EQ(&Services::Games(), raw);
    EXPECT_EQ(Services::SetGames(std::move(previous)).get(), raw);
    Services::SetGames(nullptr);
    EXPECT_NE(&Services::Games(), raw);  // a fresh local one
    Resources::SetRoot({});
}

}  // namespace
}  // namespace engine
