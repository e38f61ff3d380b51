// The node a carousel's items are placed under. Clear destroys every item node (at the end of
// the frame). The Grid, Horizontal and Vertical forms arrange the items with the matching layout
// group, added when the node has none; its settings (cell size, spacing, padding) belong to
// whoever builds the carousel. A container inside a ScrollView scrolls.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "korbit/core/NBehaviour.h"

namespace korbit::ui::controls::carousel {

class NCarouselItemContainer : public korbit::core::NBehaviour {
public:
    void Clear();
    bool RequiresRect() const override { return true; }
};

class NCarouselItemContainerGrid : public NCarouselItemContainer {
public:
    engine::GridLayoutGroup* Layout();
    void OnAwake() override { Layout(); }
};

class NCarouselItemContainerHorizontal : public NCarouselItemContainer {
public:
    engine::LinearLayoutGroup* Layout();
    void OnAwake() override { Layout(); }
};

class NCarouselItemContainerVertical : public NCarouselItemContainer {
public:
    engine::LinearLayoutGroup* Layout();
    void OnAwake() override { Layout(); }
};

}  // namespace korbit::ui::controls::carousel
