/*
 * Switches between screens found by node name, hiding the old one before showing the new.
 */
#include "korbit/managers/screen/NScreenManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Node.h"

namespace korbit::managers::screen {

NScreen* NScreenManager::GetScreen(std::string_view screenName) const {
    for (const auto& ref : Screens) {
        NScreen* screen = ref.Get();
        if (screen && screen->GetNode()->Name() == screenName) return screen;
    }
    return nullptr;
}

void NScreenManager::ShowScreen(const std::string& screenName) {
    NScreen* next = GetScreen(screenName);
    if (!next) {
        engine::Log::Warning("[NScreenManager] no screen named \"{}\"", screenName);
        return;
    }
    _currentScreenName = screenName;
    // CurrentScreen decides what is hidden, not the recorded name, so a screen preset by the scene
    // data is hidden too. Showing the current screen again runs its Hide and then its Show.
    if (NScreen* current = CurrentScreen.Get()) current->Hide();
    CurrentScreen = next;
    next->Show();
}

void NScreenManager::HideScreen(std::string_view screenName) {
    (void)screenName;
    if (_currentScreenName.empty()) return;
    if (NScreen* screen = GetScreen(_currentScreenName)) screen->Hide();
}

}  // namespace korbit::managers::screen
