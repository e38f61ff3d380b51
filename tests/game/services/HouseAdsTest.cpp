// The adverts as a player at the desktop sees them: the house banner across the bottom of the
// table from its load until the start menu, the house interstitial over the end popup once it
// has slid in, closed by its cross, and no advert at all when the setting turns them off.
#include "engine/services/LocalAdvertising.h"
#include "engine/services/Services.h"
#include "game/managers/SceneManager.h"
#include "game/services/GoogleAdManager.h"
#include "game/table/popups/GameEndPopup.h"
#include "tests/game/play/support/TableFixture.h"
#include "tests/support/ConfigScope.h"

namespace {

using engine::LogLevel;

// Installs the advertising the desktop build makes from the settings, with the loads answering
// at the next frame, for the fixture's application; restores the previous one afterwards.
class AdsScope {
public:
    explicit AdsScope(bool enabled) {
        engine::Config::Global().Set(engine::LocalAdvertising::ENABLED_KEY, enabled ? "true" : "false");
        auto ads = engine::LocalAdvertising::FromConfig(engine::Config::Global());
        ads->SetOutcome(engine::AdOperation::LoadBanner, {});
        ads->SetOutcome(engine::AdOperation::LoadInterstitial, {});
        Ads = ads.get();
        _previous = engine::Services::SetAds(std::move(ads));
    }
    ~AdsScope() { engine::Services::SetAds(std::move(_previous)); }
    engine::LocalAdvertising* Ads;

private:
    testing_support::ConfigScope _config;
    std::unique_ptr<engine::Advertising> _previous;
};

class HouseAdsTest : public TableFixture {
protected:
    explicit HouseAdsTest(bool enabled = true) : _ads(enabled) {}
    void SetUp() override {
        TableFixture::SetUp();
        engine::Log::SetMinimumLevel(LogLevel::Debug);
    }
    engine::Node* Drawn(const char* name) { return App->GetEngine().PersistentScene().Find(name); }
    int MatchId() {
        engine::Node* node = App->GetEngine().ActiveScene().Find("GameManager");
        GameManager* game = node ? node->GetComponent<GameManager>() : nullptr;
        return game ? game->InstanceId() : 0;
    }
    engine::Node* Banner() { return Drawn(engine::HouseAds::BANNER_NAME); }
    engine::Node* Interstitial() { return Drawn(engine::HouseAds::INTERSTITIAL_NAME); }
    // Ends the match at once with the user's win and waits for the popup to rest.
    GameEndPopup& WinAndWaitForThePopup() {
        Stage({{"heart_5", CardState::Open}}, {"spade_9"}, {}, true);
        Score(ONE).TotalScore = 60;
        Press(FindCard("spade_9"));
        auto* popup =
            dynamic_cast<GameEndPopup*>(Popups().GetRegisteredUI(ToString(PopupName::GameWonPopup)));
        EXPECT_TRUE(RunUntil([&] { return Winner != 0 && popup->GetNode()->Position().Y == 0; }, 10));
        return Present(popup);
    }

    engine::LogCapture Log;
    AdsScope _ads;
};

TEST_F(HouseAdsTest, TheBannerLiesAcrossTheBottomOfTheTableUntilTheStartMenu) {
    ASSERT_TRUE(RunUntil([&] { return Banner() != nullptr; }, 2)) << "drawn once its load succeeds";
    EXPECT_TRUE(_ads.Ads->BannerVisible());
    App->Step();
    const engine::Node* picture = Banner()->FindChild("Picture");
    ASSERT_NE(picture, nullptr);
    const engine::Rect area = picture->Rect()->LocalRect();
    EXPECT_FLOAT_EQ(area.Width, engine::Canvas::REFERENCE_WIDTH);
    EXPECT_FLOAT_EQ(area.Height, engine::HouseAds::BANNER_HEIGHT);
    EXPECT_FLOAT_EQ(picture->Position().Y, -engine::Canvas::REFERENCE_HEIGHT / 2) << "its bottom edge";
    EXPECT_GT(Banner()->GetComponent<engine::Canvas>()->SortingOrder(), 0) << "over the table";

    // A new match keeps the banner on show; going home hides it.
    SceneManager::Instance()->LoadGame();
    App->Advance(0.5);
    EXPECT_NE(Banner(), nullptr);
    SceneManager::Instance()->LoadStart();
    App->Advance(0.5);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Start");
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_FALSE(_ads.Ads->BannerVisible());
}

TEST_F(HouseAdsTest, TheInterstitialCoversTheEndPopupUntilItsCrossIsPressed) {
    ASSERT_TRUE(RunToUserTurn());
    // The first check of the match asks for an interstitial 5 s in.
    ASSERT_TRUE(RunUntil([] { return GoogleAdManager::Instance()->IsReadyGameEndInterstitial(); }, 7));
    EXPECT_EQ(Interstitial(), nullptr) << "nothing before the match ends";
    GameEndPopup& popup = WinAndWaitForThePopup();
    App->Step();
    App->Step();
    ASSERT_NE(Interstitial(), nullptr);
    EXPECT_TRUE(Log.Contains(LogLevel::Debug, "GoogleInterstitialAd: ShowGameEndInterstitial[True]"));
    EXPECT_FALSE(GoogleAdManager::Instance()->IsReadyGameEndInterstitial());
    EXPECT_EQ(_ads.Ads->InterstitialShownCount(), 1);

    // It takes the presses meant for the popup beneath.
    const int match = Rules().InstanceId();
    PressButton(popup.BtnRestart->GetNode());
    App->Advance(0.5);
    EXPECT_EQ(MatchId(), match) << "Play Again is under the advert";
    ASSERT_NE(Interstitial(), nullptr);

    PressButton(Interstitial()->FindChild(engine::HouseAds::CLOSE_NAME));
    App->Step();
    EXPECT_EQ(Interstitial(), nullptr);
    EXPECT_TRUE(Popups().IsOpen(&popup)) << "the popup is back";
    PressButton(popup.BtnRestart->GetNode());
    App->Advance(0.5);
    EXPECT_NE(MatchId(), match) << "a new match";
}

TEST_F(HouseAdsTest, TheBackKeyClosesTheInterstitialToo) {
    ASSERT_TRUE(RunToUserTurn());
    ASSERT_TRUE(RunUntil([] { return GoogleAdManager::Instance()->IsReadyGameEndInterstitial(); }, 7));
    GameEndPopup& popup = WinAndWaitForThePopup();
    App->Step();
    App->Step();
    ASSERT_NE(Interstitial(), nullptr);
    App->PressBack();
    App->Step();
    App->Step();
    EXPECT_EQ(Interstitial(), nullptr);
    EXPECT_TRUE(Popups().IsOpen(&popup));
    EXPECT_EQ(Popups().GetOpenCount(), 1u) << "the back key asks nothing over the end popup";
}

TEST_F(HouseAdsTest, AMatchEndingBeforeAnyInterstitialLoadedShowsNone) {
    ASSERT_TRUE(RunToUserTurn());
    WinAndWaitForThePopup();
    App->Advance(0.5);
    EXPECT_EQ(Interstitial(), nullptr);
    EXPECT_TRUE(Log.Contains(LogLevel::Debug, "GoogleInterstitialAd: ShowGameEndInterstitial[False]"));
}

class AdvertsOffTest : public HouseAdsTest {
protected:
    AdvertsOffTest() : HouseAdsTest(false) {}
};

TEST_F(AdvertsOffTest, EveryLoadFailsAndNothingIsDrawn) {
    ASSERT_TRUE(RunToUserTurn());
    ASSERT_TRUE(RunUntil([&] { return _ads.Ads->InterstitialLoadCount() >= 2; }, 12))
        << "asked again 5 s later";
    const std::string message = engine::LocalAdvertising::OFF_MESSAGE;
    EXPECT_TRUE(Log.Contains(LogLevel::Debug, "GoogleBannerAd: OnLoadBannerAdFail:" + message));
    EXPECT_TRUE(
        Log.Contains(LogLevel::Debug, "GoogleInterstitialAd: OnLoadGameEndInterstitialAdFail:" + message));
    EXPECT_FALSE(Log.Contains(LogLevel::Debug, "GoogleBannerAd: OnLoadBannerAdComplete"));
    EXPECT_FALSE(GoogleAdManager::Instance()->IsReadyGameEndInterstitial());
    WinAndWaitForThePopup();
    App->Advance(0.5);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(Interstitial(), nullptr);
    EXPECT_FALSE(_ads.Ads->BannerVisible());
}

}  // namespace
