// One flag of the language switch: the picture and the language it stands for.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/language/LanguageData.h"

class LanguageMenuViewIconItemControl : public engine::Component {
public:
    engine::Ref<engine::Image> Icon;
    ::LanguageId LanguageId = ::LanguageId::NONE;

    // Shows or hides the flag's node.
    void SetVisible(bool visible);
};
