/*
 * Narrows what ShowRequest returns to a view, or null for another type.
 */
#include "korbit/ui/view/NViewManager.h"

namespace korbit::ui::view {

NView* NViewManager::Show(std::string_view name, std::shared_ptr<core::NUIData> data) {
    return dynamic_cast<NView*>(ShowRequest(name, std::move(data)));
}

}  // namespace korbit::ui::view
