// The theme catalogue (kept in ascending price order) and the user's chosen theme.
#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "game/data/UserDataManager.h"
#include "game/data/theme/ThemeData.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/managers/NDataManager.h"

using ThemeSelectEvent = engine::Event<std::shared_ptr<UserThemeData>>;

class ThemeDataManager : public UserDataManager<ThemeDataManager> {
public:
    ThemeSelectEvent OnThemeSelect;
    std::shared_ptr<korbit::data::NDataCollection<ThemeData>> DataCollection;
    std::shared_ptr<::UserThemeDataCollection> UserDataCollection;

    // Makes themeData the user's theme (a new user record) and announces it; the caller saves.
    void SelectTheme(const std::shared_ptr<ThemeData>& themeData);

protected:
    void OnLoaded() override;

private:
    friend class UserDataManager;
    static constexpr std::string_view CATALOGUE = XmlDataFiles::INIT_THEME;
    static constexpr std::string_view USER_DOCUMENT = XmlDataFiles::USER_THEME;

    // Links the user's theme to the catalogue. An id the catalogue does not hold falls back to
    // the default theme 99 (or, without one, the catalogue's first theme) and the corrected
    // document is saved at once.
    void InjectData();
    std::shared_ptr<UserThemeData> CreateUserThemeData(const std::shared_ptr<ThemeData>& themeData) const;
    std::shared_ptr<ThemeData> FindTheme(int id) const;
};
