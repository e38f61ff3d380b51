// Scene switching by name; remembers the name of the scene it loaded last.
#pragma once

#include <optional>
#include <string>

#include "korbit/managers/NManager.h"

namespace korbit::managers::scene {

class NSceneManager : public NManager {
public:
    // Absent until the first load through this manager.
    const std::optional<std::string>& CurrentSceneName() const { return _currentSceneName; }
    void LoadScene(const std::string& sceneName);

private:
    std::optional<std::string> _currentSceneName;
};

}  // namespace korbit::managers::scene
