/*
 * Stands in for an ad SDK inside the process: a load becomes a queued reply, and the ad changes
 * state only when Update delivers it. The service and its ads share one State holding the
 * outcomes, the reply queue, the counters and the drawing settings, so an ad works without a
 * pointer back to the service. A banner is on screen while it is both shown and loaded, in
 * whichever order that happens; an interstitial must be loaded before Show and uses that load up.
 */
#include "engine/services/LocalAdvertising.h"

#include <algorithm>
#include <cctype>

#include "engine/config/Config.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Returned by reference for an operation that was given no outcome, so it must live as long as the
// process.
const ServiceOutcome DEFAULT_OUTCOME{};

const ServiceOutcome& OutcomeOf(const LocalAdvertising::State& state, AdOperation operation) {
    const auto it = state.Outcomes.find(operation);
    return it == state.Outcomes.end() ? DEFAULT_OUTCOME : it->second;
}

// Both kinds of ad load the same way: count the request, answer later unless the ad is gone.
// An ad without a unit id can never load, whatever the outcome says.
template <class Ad>
void QueueLoad(LocalAdvertising::State& state, AdOperation operation, Ad& ad, const std::string& adUnitId,
               const std::shared_ptr<bool>& alive) {
    // A copy, so the overrides below leave the configured outcome alone and a later SetOutcome
    // does not alter a reply already queued. The configured delay still applies to a forced
    // failure.
    ServiceOutcome outcome = OutcomeOf(state, operation);
    if (!state.Enabled) {
        outcome.Succeeds = false;
        outcome.FailureMessage = LocalAdvertising::OFF_MESSAGE;
    } else if (adUnitId.empty()) {
        outcome.Succeeds = false;
        outcome.FailureMessage = "no ad unit id";
    }
    // The closure refers to the ad directly, so it must check the flag before touching it. It
    // holds the flag weakly, since a shared pointer would keep the flag alive after the ad is
    // gone.
    state.Replies.Push(outcome.Delay, [&ad, weak = std::weak_ptr<bool>(alive), outcome] {
        if (weak.expired()) return;
        // The ad's state changes before the event is raised, so a handler that calls Show at once
        // finds the ad loaded.
        ad.Loaded(outcome.Succeeds);
        if (outcome.Succeeds) {
            ad.OnAdLoaded.Raise();
        } else {
            ad.OnAdFailedToLoad.Raise(outcome.FailureMessage);
        }
    });
}

class LocalBannerAd final : public BannerAd {
public:
    LocalBannerAd(std::shared_ptr<LocalAdvertising::State> state, std::string adUnitId)
        : _state(std::move(state)), _adUnitId(std::move(adUnitId)) {}
    // Takes a visible banner out of the shared count and destroys its strip; otherwise
    // BannerVisible would stay true after the ad is gone.
    ~LocalBannerAd() override { SetVisible(false); }

    void LoadAd(const AdRequest&) override {
        ++_state->BannerLoads;
        QueueLoad(*_state, AdOperation::LoadBanner, *this, _adUnitId, _alive);
    }
    // May come before the load is answered: nothing appears yet, but _shown is remembered and
    // Loaded(true) then makes the banner visible.
    void Show() override {
        _shown = true;
        SetVisible(_loaded);
    }
    void Hide() override {
        _shown = false;
        SetVisible(false);
    }
    // A failed reload keeps the ad already on show, as a banner view does.
    void Loaded(bool ok) {
        _loaded = _loaded || ok;
        SetVisible(_shown && _loaded);
    }

private:
    void SetVisible(bool visible) {
        // Counts changes only, so repeated calls do not drift: Show twice on a loaded banner adds
        // 1 once, and Hide brings the count back to 0.
        if (visible != _visible) _state->VisibleBanners += visible ? 1 : -1;
        _visible = visible;
        // The drawn strip follows; one lost with its engine is drawn again on the next show.
        if (!visible) {
            if (Node* view = _view.Get()) view->Destroy();
            _view = nullptr;
        } else if (_state->Draw && !_view) {
            _view = HouseAds::ShowBanner(_state->Art);
        }
    }

    std::shared_ptr<LocalAdvertising::State> _state;
    std::string _adUnitId;
    // Owned by the ad alone and expires with it, which is how queued replies learn that the ad is
    // gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _loaded = false;
    bool _shown = false;
    bool _visible = false;
    Ref<Node> _view;
};

class LocalInterstitialAd final : public InterstitialAd {
public:
    LocalInterstitialAd(std::shared_ptr<LocalAdvertising::State> state, std::string adUnitId)
        : _state(std::move(state)), _adUnitId(std::move(adUnitId)) {}
    ~LocalInterstitialAd() override { Close(); }

    void LoadAd(const AdRequest&) override {
        ++_state->InterstitialLoads;
        QueueLoad(*_state, AdOperation::LoadInterstitial, *this, _adUnitId, _alive);
    }
    bool IsLoaded() const override { return _loaded; }
    void Show() override {
        if (!_loaded) return;
        // One load pays for one Show; a second Show does nothing until another load succeeds.
        _loaded = false;
        ++_state->InterstitialsShown;
        // The show is already counted here, so the count also works with drawing off. A picture
        // still open is kept rather than covered by a second one.
        if (!_state->Draw || _view) return;
        // The picture's node is separate from the ad, so its close callback checks the flag before
        // using this.
        _view = HouseAds::ShowInterstitial(_state->Art, [this, weak = std::weak_ptr<bool>(_alive)] {
            if (!weak.expired()) Close();
        });
    }
    void Loaded(bool ok) { _loaded = ok; }

private:
    void Close() {
        if (Node* view = _view.Get()) view->Destroy();
        _view = nullptr;
    }

    std::shared_ptr<LocalAdvertising::State> _state;
    std::string _adUnitId;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _loaded = false;
    Ref<Node> _view;
};

// "false", "off", "no" or "0" turn a switch off; anything else leaves it on.
bool SwitchedOff(std::string text) {
    // Taking each character as unsigned char matters: tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "false" || text == "off" || text == "no" || text == "0";
}

// A missing or malformed setting leaves the operation without an entry, so OutcomeOf falls back to
// the default.
void ReadOutcome(const Config& config, const char* key, AdOperation operation, LocalAdvertising& service) {
    const std::optional<std::string> text = config.Get(key);
    if (!text) return;
    if (const auto outcome = ServiceOutcome::Parse(*text)) {
        service.SetOutcome(operation, *outcome);
    } else {
        Log::Warning("LocalAdvertising: the setting {} = '{}' is not an outcome; using success", key, *text);
    }
}

}  // namespace

LocalAdvertising::LocalAdvertising() : _state(std::make_shared<State>()) {}

std::unique_ptr<LocalAdvertising> LocalAdvertising::FromConfig(const Config& config) {
    auto service = std::make_unique<LocalAdvertising>();
    ReadOutcome(config, BANNER_KEY, AdOperation::LoadBanner, *service);
    ReadOutcome(config, INTERSTITIAL_KEY, AdOperation::LoadInterstitial, *service);
    if (const std::optional<std::string> enabled = config.Get(ENABLED_KEY)) {
        service->SetEnabled(!SwitchedOff(*enabled));
    }
    service->DrawHouseAds(HouseAdArt::FromConfig(config));
    return service;
}

void LocalAdvertising::SetOutcome(AdOperation operation, ServiceOutcome outcome) {
    _state->Outcomes[operation] = std::move(outcome);
}

const ServiceOutcome& LocalAdvertising::Outcome(AdOperation operation) const {
    return OutcomeOf(*_state, operation);
}

// Size and position are ignored, as the house strip has a fixed place and height.
std::unique_ptr<BannerAd> LocalAdvertising::CreateBanner(const std::string& adUnitId, AdSize, AdPosition) {
    return std::make_unique<LocalBannerAd>(_state, adUnitId);
}

std::unique_ptr<InterstitialAd> LocalAdvertising::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<LocalInterstitialAd>(_state, adUnitId);
}

void LocalAdvertising::Update(double now) {
    _state->Replies.Update(now);
}

// Looked at when a load is requested: replies already queued keep their outcome, and ads already
// loaded can still be shown.
void LocalAdvertising::SetEnabled(bool enabled) {
    _state->Enabled = enabled;
}

// Draws nothing by itself. A banner already visible without a strip gets one at its next Show or
// load answer.
void LocalAdvertising::DrawHouseAds(HouseAdArt art) {
    _state->Draw = true;
    _state->Art = std::move(art);
}

bool LocalAdvertising::BannerVisible() const {
    return _state->VisibleBanners > 0;
}

}  // namespace engine
