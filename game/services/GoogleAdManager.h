// The two adverts: a bottom banner while a match is on the table and a full-screen interstitial
// after a match's end popup. Loads answer later, through the SDK's notifications.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/services/Advertising.h"
#include "korbit/managers/NManager.h"

class GoogleAdManager : public korbit::managers::NManager {
public:
    static GoogleAdManager* Instance() { return _instance.Get(); }
    bool IsReadyGameEndInterstitial() const { return _isReadyGameEndInterstitial; }

    void LoadBanner();
    void HideBanner();
    void LoadGameEndInterstitial();
    void ShowGameEndInterstitial();

    void OnDestroy() override;

protected:
    void OnAwake() override { _instance = this; }
    void OnStart() override { Init(); }

private:
    void Init();
    void OnLoadBannerAdComplete();
    void OnLoadBannerAdFail(const std::string& message);
    void OnLoadGameEndInterstitialAdComplete();
    void OnLoadGameEndInterstitialAdFail(const std::string& message);
    void AddBannerEvents();
    void RemoveBannerEvents();
    void AddGameEndInterstitialEvents();
    void RemoveGameEndInterstitialEvents();

    static inline engine::Ref<GoogleAdManager> _instance;
    std::unique_ptr<engine::BannerAd> _bannerView;
    std::unique_ptr<engine::InterstitialAd> _gameEndInterstitial;
    engine::AdRequest _adRequestBanner;
    engine::AdRequest _adRequestGameEndInterstitial;
    bool _isReadyGameEndInterstitial = false;
};
