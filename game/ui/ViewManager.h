// The game's view manager, one per screen; game code reaches it through Instance().
#pragma once

#include "engine/scene/Ref.h"
#include "korbit/ui/view/NViewManager.h"

class ViewManager : public korbit::ui::view::NViewManager {
public:
    // The most recently created one; empty once its scene is gone.
    static ViewManager* Instance() { return _instance.Get(); }

protected:
    void OnAwake() override { _instance = this; }

private:
    static inline engine::Ref<ViewManager> _instance;
};
