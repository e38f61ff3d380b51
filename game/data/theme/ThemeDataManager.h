// The theme catalogue (kept in ascending price order) and the user's chosen theme.
#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "game/data/theme/ThemeData.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/managers/NDataManager.h"

using ThemeSelectEvent = engine::Event<std::shared_ptr<UserThemeData>>;

class ThemeDataManager : public korbit::data::managers::NDataManager {
public:
    ThemeSelectEvent OnThemeSelect;
    std::shared_ptr<korbit::data::NDataCollection<ThemeData>> DataCollection;
    std::shared_ptr<::UserThemeDataCollection> UserDataCollection;

    // Makes themeData the user's theme (a new user record) and announces it; the caller saves.
    void SelectTheme(const std::shared_ptr<ThemeData>& themeData);

protected:
    void OnLoad() override;
    engine::WriteResult OnSave() override;
    void OnReset() override;

private:
    // Links the user's theme to the catalogue. An id the catalogue does not hold falls back to
    // the default theme 99 (or, without one, the catalogue's first theme) and the corrected
    // document is saved at once.
    void InjectData();
    std::shared_ptr<UserThemeData> CreateUserThemeData(const std::shared_ptr<ThemeData>& themeData) const;
    std::shared_ptr<ThemeData> FindTheme(int id) const;
};
