// A plain (non-component) object made on the first read of Instance() with its parameterless
// constructor; it then lives until the process ends. Read from the main thread only, as
// everything in the game is.
//
//   class Registry : public korbit::core::NSingleton<Registry> { ... };
#pragma once

namespace korbit::core {

template <class T>
class NSingleton {
public:
    static T* Instance() {
        if (!_instance) _instance = new T();  // kept for the whole run, never freed
        return _instance;
    }
    static bool IsInitialized() { return _instance != nullptr; }

protected:
    NSingleton() = default;
    ~NSingleton() = default;

private:
    inline static T* _instance = nullptr;
};

}  // namespace korbit::core
