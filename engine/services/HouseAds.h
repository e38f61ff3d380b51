// The adverts the local advertising draws itself, from pictures of the packaged resources: a
// banner as a strip across the bottom of the screen, and an interstitial over the whole screen
// with a close cross (the back key closes it too). Both are UI canvases drawn above everything
// the game shows and kept across scene loads, as an SDK's own views lie over the application;
// whoever shows one destroys it again through the node it was given.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {

class Config;
class Node;

// The resource names of the pictures; an empty or missing one is drawn as a plain panel.
struct HouseAdArt {
    static constexpr const char* BANNER_KEY = "ads.house_banner";
    static constexpr const char* INTERSTITIAL_KEY = "ads.house_interstitial";
    static constexpr const char* CLOSE_KEY = "ads.house_close";

    std::string Banner;
    std::string Interstitial;
    std::string Close;

    static HouseAdArt FromConfig(const Config& config);
};

class HouseAds {
public:
    static constexpr const char* BANNER_NAME = "HouseBanner";
    static constexpr const char* INTERSTITIAL_NAME = "HouseInterstitial";
    static constexpr const char* CLOSE_NAME = "BtnClose";
    // Canvas units: the banner spans the width, this high; the close cross sits in the top
    // right corner.
    static constexpr float BANNER_HEIGHT = 100;
    static constexpr float CLOSE_SIZE = 80;
    static constexpr float CLOSE_MARGIN = 24;
    // Above any canvas of the game.
    static constexpr int BANNER_ORDER = 1000;
    static constexpr int INTERSTITIAL_ORDER = 1001;

    // Null when no scene can hold it (no engine running).
    static Ref<Node> ShowBanner(const HouseAdArt& art);
    // onClose runs once, when the cross or the back key is pressed; the caller then destroys it.
    static Ref<Node> ShowInterstitial(const HouseAdArt& art, std::function<void()> onClose);
};

}  // namespace engine
