// One registration of a user-interface element: the element (a live element of the scene, made
// with the scene or when first asked for, or a template copied on every show), the node it is
// attached to when shown, and how it is made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/templates/Template.h"

namespace korbit::ui::core {

class NUI;

enum class UICreationMode : int32_t { Instance = 1, Template = 2 };

struct NUIRegisterData {
    // Mode Instance: the element itself. (Qualified: the field has the class's name.)
    engine::Ref<core::NUI> NUI;
    // Mode Instance, made when first asked for (instead of NUI): what builds the element, once,
    // where the elements registered before it already are, and its name until then. An element
    // a screen seldom shows then costs nothing on the screens that never show it.
    std::function<core::NUI*()> Build;
    std::string BuildName;
    // Mode Template: what each show request copies.
    engine::Template<core::NUI> UITemplate;
    engine::Ref<engine::Node> Parent;
    UICreationMode CreationMode = UICreationMode::Instance;
    bool ShowOnStart = false;
    bool IsSingleton = false;

    // The registration name: the element's node name, or the template's name.
    std::string Name() const;
};

}  // namespace korbit::ui::core
