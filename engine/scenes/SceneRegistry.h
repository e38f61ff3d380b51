// Scenes by name. A builder creates the scene's nodes (Node::Create with no parent puts them in
// the new scene). Loading replaces the active scene: every root not kept across loads is
// destroyed, then the builder runs and all creation hooks of the new scene run; its first-frame
// hooks run in the next frame. A load requested during a frame is applied in the frame's last
// step; one requested between frames (start-up, tests) is applied at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scenes {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // False (and an error line) if no scene has that name.
    static bool Load(std::string_view name);
    // The name of the active scene ("" before the first load).
    static const std::string& ActiveName();
    static bool LoadPending();
};

}  // namespace engine
