// Advertising that lives in the process: banners and interstitials that "load" as their
// ServiceOutcome says (succeed or fail with its message, after which delay), with state a test
// can read: whether a banner is on screen, how many interstitials were shown, how many loads
// were asked for. Drawing house adverts (FromConfig turns it on), a banner on show is our own
// packaged strip at the bottom of the screen and a shown interstitial our own full-screen picture
// until its close cross is pressed (HouseAds). Turned off, every load fails with OFF_MESSAGE.
//
// Notifications come from Update, never inside LoadAd. An ad destroyed before its answer simply
// gets none.
#pragma once

#include <map>
#include <memory>

#include "engine/services/Advertising.h"
#include "engine/services/HouseAds.h"
#include "engine/services/ReplyQueue.h"
#include "engine/services/ServiceOutcome.h"

namespace engine {

class Config;

enum class AdOperation { LoadBanner, LoadInterstitial };

class LocalAdvertising final : public Advertising {
public:
    static constexpr const char* BANNER_KEY = "ads.banner";
    static constexpr const char* INTERSTITIAL_KEY = "ads.interstitial";
    // "false" (or "off", "no", "0") turns adverts off.
    static constexpr const char* ENABLED_KEY = "ads.enabled";
    static constexpr const char* OFF_MESSAGE = "adverts are turned off";

    // Every load succeeds at the next update.
    LocalAdvertising();
    // Outcomes and the on/off switch from the settings (a malformed outcome is logged and left
    // at success), drawing the house adverts of the settings' pictures.
    static std::unique_ptr<LocalAdvertising> FromConfig(const Config& config);

    void SetEnabled(bool enabled);
    bool Enabled() const { return _state->Enabled; }
    // Banners and interstitials on show from now on are drawn with these pictures.
    void DrawHouseAds(HouseAdArt art);
    void StopDrawing() { _state->Draw = false; }

    void SetOutcome(AdOperation operation, ServiceOutcome outcome);
    const ServiceOutcome& Outcome(AdOperation operation) const;

    std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    void Update(double now) override;
    bool HasPendingReplies() const override { return _state->Replies.Pending() > 0; }

    // A banner that is shown and has an ad loaded is on screen.
    bool BannerVisible() const;
    int InterstitialShownCount() const { return _state->InterstitialsShown; }
    int BannerLoadCount() const { return _state->BannerLoads; }
    int InterstitialLoadCount() const { return _state->InterstitialLoads; }
    size_t PendingReplies() const { return _state->Replies.Pending(); }

    // What the service and the ads it made share; the ads keep it alive, so an ad may outlive
    // the service (it then gets no more answers).
    struct State {
        std::map<AdOperation, ServiceOutcome> Outcomes;
        ReplyQueue Replies;
        int VisibleBanners = 0;
        int InterstitialsShown = 0;
        int BannerLoads = 0;
        int InterstitialLoads = 0;
        bool Enabled = true;
        bool Draw = false;
        HouseAdArt Art;
    };

private:
    std::shared_ptr<State> _state;
};

}  // namespace engine
