// One registration of a user-interface element: the element (a live element of the scene, or a
// template copied on every show), the node it is attached to when shown, and how it is made.
#pragma once

#include <cstdint>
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
