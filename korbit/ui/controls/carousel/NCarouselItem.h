// One item of a carousel. A derived item raises ItemSelectEvent with itself (OnItemSelect) when
// its own button is pressed; the carousel that made it listens.
#pragma once

#include "engine/events/Event.h"
#include "korbit/core/NBehaviour.h"

namespace korbit::ui::controls::carousel {

class NCarouselItem : public korbit::core::NBehaviour {
public:
    engine::Event<NCarouselItem*> ItemSelectEvent;

protected:
    void OnItemSelect(NCarouselItem* item) { ItemSelectEvent.Raise(item); }
};

}  // namespace korbit::ui::controls::carousel
