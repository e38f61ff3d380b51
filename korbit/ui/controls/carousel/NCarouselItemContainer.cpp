/*
 * Empties the container's node and supplies the layout group of each form, reusing one already on
 * the node so that its settings are kept.
 */
#include "korbit/ui/controls/carousel/NCarouselItemContainer.h"

#include "korbit/util/NExtensions.h"

namespace korbit::ui::controls::carousel {

namespace {

engine::LinearLayoutGroup* LinearLayout(engine::Node* node, engine::LayoutAxis axis) {
    auto* layout = node->GetComponent<engine::LinearLayoutGroup>();
    if (!layout) layout = node->AddComponent<engine::LinearLayoutGroup>(axis);
    // A group found on the node may have the other axis, so the axis is set in both cases.
    layout->SetAxis(axis);
    return layout;
}

}  // namespace

void NCarouselItemContainer::Clear() {
    NExtensions::Clear(GetNode());
}

// Repeated calls give the same group, so it can be fetched for its settings before or after
// OnAwake.
engine::GridLayoutGroup* NCarouselItemContainerGrid::Layout() {
    auto* layout = GetNode()->GetComponent<engine::GridLayoutGroup>();
    return layout ? layout : GetNode()->AddComponent<engine::GridLayoutGroup>();
}

engine::LinearLayoutGroup* NCarouselItemContainerHorizontal::Layout() {
    return LinearLayout(GetNode(), engine::LayoutAxis::Horizontal);
}

engine::LinearLayoutGroup* NCarouselItemContainerVertical::Layout() {
    return LinearLayout(GetNode(), engine::LayoutAxis::Vertical);
}

}  // namespace korbit::ui::controls::carousel
