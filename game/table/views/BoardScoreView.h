// The points lying in the centre pile, with a marker while face-down cards lie there.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "korbit/ui/view/NView.h"

class BoardScoreView : public korbit::ui::view::NView {
public:
    engine::Ref<engine::Image> ImgCards;
    engine::Ref<engine::Label> TxtValue;

    void SetImgCards(bool value);
    void SetValue(const std::string& value);
};
