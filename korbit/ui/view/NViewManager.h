// Shows and hides the registered views of a screen at once; views have no animation, and a view
// shown twice is listed twice.
#pragma once

#include <memory>
#include <string_view>

#include "korbit/ui/core/NUIManager.h"
#include "korbit/ui/view/NView.h"

namespace korbit::ui::view {

class NViewManager : public core::NUIManager {
public:
    NView* Show(std::string_view name, std::shared_ptr<core::NUIData> data = nullptr);
    void Hide(NView* view) { HideRequest(view); }

protected:
    void OnShowRequest(core::NUI* element) override { ShowAccept(element); }
    void OnHideRequest(core::NUI* element) override { HideAccept(element); }
};

}  // namespace korbit::ui::view
