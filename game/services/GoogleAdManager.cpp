/*
 * Loads and shows two adverts, a banner at the bottom of the screen and an interstitial for the
 * end of a game. A load subscribes this component to the advert's loaded and failed events, and
 * the handlers do the rest: a loaded banner is shown at once, while a loaded interstitial only
 * sets the ready flag and waits for a separate call to show it. The views are created by Init, or
 * by the first load if that comes earlier.
 */
#include "game/services/GoogleAdManager.h"

#include "engine/config/Config.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"

using engine::Log;

void GoogleAdManager::Init() {
    _isReadyGameEndInterstitial = false;
    engine::Advertising& ads = engine::Services::Ads();
    const engine::Config& config = engine::Config::Global();
    // An ad unit id missing from the configuration becomes an empty string.
    _bannerView = ads.CreateBanner(config.Get(engine::Config::BANNER_AD_UNIT_ID, ""),
                                   engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    _gameEndInterstitial = ads.CreateInterstitial(config.Get(engine::Config::INTERSTITIAL_AD_UNIT_ID, ""));
    _adRequestBanner = ads.BuildRequest();
    _adRequestGameEndInterstitial = ads.BuildRequest();
}

// The events hold this component as their receiver, so it must be taken off them before it goes
// away.
void GoogleAdManager::OnDestroy() {
    RemoveBannerEvents();
    RemoveGameEndInterstitialEvents();
}

void GoogleAdManager::LoadBanner() {
    // A game scene built in the same frame as this component asks before the first frame.
    if (!_bannerView) Init();
    Log::Debug("GoogleBannerAd: LoadBannerAd");
    // Dropping the old subscriptions first keeps a repeated load from running the handlers twice
    // for one event.
    RemoveBannerEvents();
    _bannerView->LoadAd(_adRequestBanner);
    AddBannerEvents();
}

void GoogleAdManager::HideBanner() {
    // Unsubscribed before hiding, so a load that finishes late cannot bring the banner back
    // through its handler.
    RemoveBannerEvents();
    if (_bannerView) _bannerView->Hide();
}

void GoogleAdManager::LoadGameEndInterstitial() {
    if (!_gameEndInterstitial) Init();
    Log::Debug("GoogleInterstitialAd: LoadGameEndInterstitial");
    RemoveGameEndInterstitialEvents();
    _gameEndInterstitial->LoadAd(_adRequestGameEndInterstitial);
    AddGameEndInterstitialEvents();
}

void GoogleAdManager::ShowGameEndInterstitial() {
    // Asks the advert itself rather than the ready flag; a view that was never created counts as
    // not loaded, and the call then does nothing but log.
    const bool loaded = _gameEndInterstitial && _gameEndInterstitial->IsLoaded();
    Log::Debug("GoogleInterstitialAd: ShowGameEndInterstitial[{}]", loaded ? "True" : "False");
    if (!loaded) return;
    _gameEndInterstitial->Show();
    _isReadyGameEndInterstitial = false;
}

// The subscriptions stay in place, so a later loaded event of the same banner shows it again until
// HideBanner is called.
void GoogleAdManager::OnLoadBannerAdComplete() {
    Log::Debug("GoogleBannerAd: OnLoadBannerAdComplete");
    _bannerView->Show();
}

void GoogleAdManager::OnLoadBannerAdFail(const std::string& message) {
    Log::Debug("GoogleBannerAd: OnLoadBannerAdFail:{}", message);
}

void GoogleAdManager::OnLoadGameEndInterstitialAdComplete() {
    Log::Debug("GoogleInterstitialAd: OnLoadGameEndInterstitialAdComplete");
    // Each interstitial load has one outcome, so success and failure alike drop both
    // subscriptions; the next load adds them anew.
    RemoveGameEndInterstitialEvents();
    _isReadyGameEndInterstitial = true;
}

void GoogleAdManager::OnLoadGameEndInterstitialAdFail(const std::string& message) {
    Log::Debug("GoogleInterstitialAd: OnLoadGameEndInterstitialAdFail:{}", message);
    RemoveGameEndInterstitialEvents();
    _isReadyGameEndInterstitial = false;
}

void GoogleAdManager::AddBannerEvents() {
    if (!_bannerView) return;
    _bannerView->OnAdLoaded.Subscribe(this, &GoogleAdManager::OnLoadBannerAdComplete);
    _bannerView->OnAdFailedToLoad.Subscribe(this, &GoogleAdManager::OnLoadBannerAdFail);
}

// Must mirror AddBannerEvents handler for handler. The null check lets OnDestroy run even if Init
// never did.
void GoogleAdManager::RemoveBannerEvents() {
    if (!_bannerView) return;
    _bannerView->OnAdLoaded.Unsubscribe(this, &GoogleAdManager::OnLoadBannerAdComplete);
    _bannerView->OnAdFailedToLoad.Unsubscribe(this, &GoogleAdManager::OnLoadBannerAdFail);
}

void GoogleAdManager::AddGameEndInterstitialEvents() {
    if (!_gameEndInterstitial) return;
    _gameEndInterstitial->OnAdLoaded.Subscribe(this, &GoogleAdManager::OnLoadGameEndInterstitialAdComplete);
    _gameEndInterstitial->OnAdFailedToLoad.Subscribe(this, &GoogleAdManager::OnLoadGameEndInterstitialAdFail);
}

void GoogleAdManager::RemoveGameEndInterstitialEvents() {
    if (!_gameEndInterstitial) return;
    _gameEndInterstitial->OnAdLoaded.Unsubscribe(this, &GoogleAdManager::OnLoadGameEndInterstitialAdComplete);
    _gameEndInterstitial->OnAdFailedToLoad.Unsubscribe(this,
                                                       &GoogleAdManager::OnLoadGameEndInterstitialAdFail);
}
