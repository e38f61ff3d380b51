// A scene component of which one instance is reachable through the static Instance(): the first
// one created. A second one created while the first exists logs an error and keeps running, but
// Instance() stays the first. Instance() reads back as null once that first one is destroyed
// (even if a second one is still alive). One instance value per concrete T.
//
//   class SoundManager : public NBehaviourSingleton<SoundManager> { ... };
#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace korbit::core {

template <class T>
class NBehaviourSingleton : public engine::Component {
public:
    // Never creates anything: null until a component of type T has been created.
    static T* Instance() { return _instance.Get(); }
    static bool IsInitialized() { return _instance.Get() != nullptr; }

    virtual void OnAwake() {}
    virtual void OnStart() {}
    // The destruction hook: forgets the instance if it is this one. An override calls it.
    void OnDestroy() override {
        if (IsThis()) _instance.Reset();
    }

protected:
    NBehaviourSingleton() = default;
    ~NBehaviourSingleton() override {
        // Also when an override of OnDestroy forgot the base call: Instance() never dangles.
        if (IsThis()) _instance.Reset();
    }

private:
    void Awake() final {
        if (_instance.Get()) {
            engine::Log::Error("Trying to instantiate a second instance of singleton class {0}", ClassName());
        } else {
            _instance = static_cast<T*>(this);
        }
        OnAwake();
    }
    void Start() final { OnStart(); }
    bool IsThis() const {
        const T* instance = _instance.Get();
        return instance && static_cast<const NBehaviourSingleton*>(instance) == this;
    }

    // Weak, as everything kept across frames that refers to a scene object.
    inline static engine::Ref<T> _instance;
};

}  // namespace korbit::core
