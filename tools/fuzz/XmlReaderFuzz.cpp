// libFuzzer target for the document reader. Every input is read as each kind of document the
// game stores or ships. Nothing may crash, hang or grow without bound, and whatever reads must
// survive a round trip: written again it reads back to equal records, and writing is stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/achievement/AchievementData.h"
#include "game/data/avatar/AvatarData.h"
#include "game/data/card/CardData.h"
#include "game/data/language/LanguageData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/settings/SettingsData.h"
#include "game/data/settings/UserSettingsData.h"
#include "game/data/theme/ThemeData.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/NUserDataCollection.h"
#include "korbit/data/managers/score/NScoreData.h"
#include "korbit/data/xml/XmlDocument.h"

namespace {

using namespace korbit::data;

template <class T>
void RoundTrip(std::string_view text) {
    T first;
    if (!xml::ReadDocument(text, first)) return;
    const std::string written = xml::WriteDocument(first);
    T second;
    if (!xml::ReadDocument(written, second)) std::abort();  // our own output must read
    if (!xml::Equal(first, second)) std::abort();           // and give the same records
    if (xml::WriteDocument(second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<NDataCollection<CardData>>(text);
    RoundTrip<NDataCollection<managers::score::NScoreData>>(text);
    RoundTrip<NDataCollection<ThemeData>>(text);
    RoundTrip<NDataCollection<AvatarData>>(text);
    RoundTrip<NDataCollection<PlayerData>>(text);
    RoundTrip<SettingsDataCollection>(text);
    RoundTrip<NDataCollection<AchievementData>>(text);
    RoundTrip<NDataCollection<LanguageData>>(text);
    RoundTrip<NUserDataCollection<managers::score::NUserScoreData>>(text);
    RoundTrip<UserThemeDataCollection>(text);
    RoundTrip<UserAvatarDataCollection>(text);
    RoundTrip<NUserDataCollection<UserPlayerData>>(text);
    RoundTrip<UserSettingsDataCollection>(text);
    return 0;
}
