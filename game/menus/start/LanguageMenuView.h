// The start menu's language switch: one button showing the flag of the user's language; each
// press steps to the next of the nine languages (after the last, the first), stores it in the
// settings at once and changes the flag. A user who never chose gets the first language, saved
// before he touches anything.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/data/language/LanguageData.h"
#include "game/menus/start/LanguageMenuViewIconItemControl.h"
#include "korbit/ui/view/NView.h"

class LanguageMenuView : public korbit::ui::view::NView {
public:
    engine::Ref<engine::Button> BtnChangeLanguage;
    // One flag per language, from TR to ITA.
    std::vector<engine::Ref<LanguageMenuViewIconItemControl>> IconItemList;

    LanguageId SelectedLanguageId() const { return _selectedLanguageId; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnBtnChangeLanguageClick();
    void SetIconVisible(LanguageId languageId, bool visible);

    LanguageId _selectedLanguageId = LanguageId::NONE;
};
