// The registry's lookup by class: an element is registered under its class's own name, whatever
// namespace the class lives in.
#include <gtest/gtest.h>

#include "korbit/ui/core/NUIManager.h"
#include "korbit/ui/popup/NPopup.h"
#include "korbit/ui/view/NView.h"

namespace {

class LocalPopup : public korbit::ui::popup::NPopup {};

}  // namespace

TEST(NUIManager, ClassNamesLeaveTheirNamespacesOut) {
    using korbit::ui::core::NUIManager;
    EXPECT_EQ(NUIManager::ClassName(typeid(korbit::ui::popup::NPopup)), "NPopup");
    EXPECT_EQ(NUIManager::ClassName(typeid(korbit::ui::view::NView)), "NView");
    EXPECT_EQ(NUIManager::ClassName(typeid(LocalPopup)), "LocalPopup");
}
