// The number of cards left in the deck.
#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "korbit/ui/view/NView.h"

class DeckView : public korbit::ui::view::NView {
public:
    engine::Ref<engine::Image> ImgBg;
    engine::Ref<engine::Label> TxtCount;

    int32_t Count() const { return _count; }
    void SetCount(int count);

private:
    int32_t _count = 0;
};
