// The framework's base of scene components. The engine's creation and first-frame hooks reach
// subclasses as OnAwake (when the component is created) and OnStart (before its first frame);
// within one scene load every OnAwake runs before any OnStart. Both do nothing here; an
// override that wants the base behaviour calls it first.
#pragma once

#include "engine/scene/Component.h"

namespace korbit::core {

class NBehaviour : public engine::Component {
public:
    virtual void OnAwake() {}
    virtual void OnStart() {}

private:
    // The private handlers the engine calls; they forward and do nothing else.
    void Awake() final;
    void Start() final;
};

}  // namespace korbit::core
