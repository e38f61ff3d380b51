// The game's popup manager, one per screen; game code reaches it through Instance().
#pragma once

#include "engine/scene/Ref.h"
#include "korbit/ui/popup/NPopupManager.h"

class PopupManager : public korbit::ui::popup::NPopupManager {
public:
    // The most recently created one; empty once its scene is gone.
    static PopupManager* Instance() { return _instance.Get(); }

protected:
    void OnAwake() override { _instance = this; }

private:
    static inline engine::Ref<PopupManager> _instance;
};
