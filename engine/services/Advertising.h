// The advertising SDK as the game sees it: a banner and an interstitial, each created once with
// its ad unit id and then loaded with a request as often as needed. A load answers later, on the
// main thread, with one of two notifications: loaded, or failed with the SDK's message. As with
// the games service, implementations deliver these from Update, called once per frame.
#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// The smart banner: the full width of the screen, a height the SDK chooses.
enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

// A load request. The game only ever sends the default one: no targeting, no test devices.
struct AdRequest {};

class BannerAd {
public:
    virtual ~BannerAd() = default;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad full screen; it is used up and needs a new load afterwards.
    virtual void Show() = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;

    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    AdRequest BuildRequest() const { return AdRequest{}; }

    // Delivers the notifications that are due at application time `now` (seconds).
    virtual void Update(double now) = 0;
    // Whether Update has anything to deliver; Services::Update skips a service with nothing
    // queued. A service that cannot tell answers true and is updated every frame.
    virtual bool HasPendingReplies() const { return true; }
};

}  // namespace engine
