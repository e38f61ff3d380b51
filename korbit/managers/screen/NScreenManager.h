// Shows one screen of a list at a time, found by its node name (letter case counts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "korbit/managers/NManager.h"
#include "korbit/managers/screen/NScreen.h"

namespace korbit::managers::screen {

class NScreenManager : public NManager {
public:
    std::vector<engine::Ref<NScreen>> Screens;
    // The screen shown last; the scene data may preset it.
    engine::Ref<NScreen> CurrentScreen;

    // The first screen whose node is named screenName, or null.
    NScreen* GetScreen(std::string_view screenName) const;
    // Hides the current screen (when there is one) and shows the named one. An unknown name is
    // a warning and changes nothing.
    void ShowScreen(const std::string& screenName);
    // Hides the screen last shown through ShowScreen. Which one that is comes from the manager's
    // own record; the name given is not consulted.
    void HideScreen(std::string_view screenName);

private:
    std::string _currentScreenName;
};

}  // namespace korbit::managers::screen
