// Values of the system that are not part of the game's data: the store page address, the
// leaderboard and achievement ids of the games service, the ad unit ids, and how the local
// stand-ins for the outside services answer. They come from the packaged document
// "data/config/config"; an environment variable <prefix>CONFIG_<KEY> (the application's prefix,
// see AppIdentity, then the key in upper case, dots and other characters as underscores)
// overrides any of them, e.g. GAME_CONFIG_LEADERBOARD_ID; an empty variable counts as unset.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Config {
public:
    static constexpr const char* DOCUMENT = "data/config/config";
    // Starts every variable's name after the application's prefix.
    static constexpr const char* ENV_PREFIX = "CONFIG_";

    static constexpr const char* STORE_URL = "store_url";
    static constexpr const char* LEADERBOARD_ID = "leaderboard_id";
    // One per achievement: "achievement.<catalogue id>".
    static constexpr const char* ACHIEVEMENT_ID_PREFIX = "achievement.";
    static constexpr const char* BANNER_AD_UNIT_ID = "banner_ad_unit_id";
    static constexpr const char* INTERSTITIAL_AD_UNIT_ID = "interstitial_ad_unit_id";

    // The configuration of the run, read from the packaged document on first use.
    static Config& Global();
    // The variable for a key; empty when the application gave no prefix.
    static std::string EnvironmentName(std::string_view key);

    // Replaces the values with those of the packaged document; false (logged) when it is
    // missing or malformed, leaving no document values.
    bool Load();
    // The same from a document's text: <Config><Value Key="k">text</Value>...</Config>.
    bool LoadText(std::string_view xml);
    void Set(std::string key, std::string value);

    // The environment's value if set and not empty, else the document's.
    std::optional<std::string> Get(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view fallback) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
