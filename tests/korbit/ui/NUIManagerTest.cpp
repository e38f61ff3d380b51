// The registry's lookup by class: an element is registered under its class's own name, whatever
// namespace the class lives in. Elements registered to be built when first asked for: built once,
// whole before their creation hooks run, and placed in registration order among their siblings.
#include <gtest/gtest.h>

#include "engine/backends/headless/Headless.h"
#include "korbit/ui/core/NUIManager.h"
#include "korbit/ui/popup/NPopup.h"
#include "korbit/ui/popup/NPopupManager.h"
#include "korbit/ui/view/NView.h"

namespace {

class LocalPopup : public korbit::ui::popup::NPopup {};

// Notes at its creation hook whether its builder had already filled it.
class FilledPopup : public korbit::ui::popup::NPopup {
public:
    int Filling = 0;
    int FillingAtAwake = -1;

protected:
    void OnAwake() override { FillingAtAwake = Filling; }
};

}  // namespace

TEST(NUIManager, ClassNamesLeaveTheirNamespacesOut) {
    using korbit::ui::core::NUIManager;
    EXPECT_EQ(NUIManager::ClassName(typeid(korbit::ui::popup::NPopup)), "NPopup");
    EXPECT_EQ(NUIManager::ClassName(typeid(korbit::ui::view::NView)), "NView");
    EXPECT_EQ(NUIManager::ClassName(typeid(LocalPopup)), "LocalPopup");
}

TEST(NUIManager, ElementsBuiltWhenFirstAskedForKeepTheRegistrationOrder) {
    engine::Headless app;
    engine::Node* layer = engine::Node::Create("Popups");
    auto* manager = layer->AddComponent<korbit::ui::popup::NPopupManager>();
    std::vector<std::string> built;
    for (const char* name : {"First", "Second", "Third"}) {
        korbit::ui::core::NUIRegisterData data;
        data.BuildName = name;
        data.Build = [layer, name, &built]() -> korbit::ui::core::NUI* {
            built.emplace_back(name);
            auto* popup = layer->CreateChild(name)->AddComponent<FilledPopup>();
            popup->Filling = 7;
            return popup;
        };
        manager->RegisterDataList.push_back(std::move(data));
    }
    EXPECT_TRUE(built.empty()) << "nothing is built before it is asked for";
    EXPECT_NE(manager->GetRegisterData("second"), nullptr) << "found by its name before it exists";
    EXPECT_EQ(manager->GetMadeUI("Third"), nullptr);
    EXPECT_TRUE(built.empty()) << "looking for a made element makes none";

    auto* third = dynamic_cast<FilledPopup*>(manager->GetRegisteredUI("Third"));
    EXPECT_EQ(manager->GetMadeUI("third"), third);
    auto* first = dynamic_cast<FilledPopup*>(manager->GetRegisteredUI("first"));
    ASSERT_NE(third, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(third->FillingAtAwake, 7) << "its creation hook ran after the builder filled it";
    auto* second = dynamic_cast<FilledPopup*>(manager->Show("Second", nullptr));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->GetRegisteredUI("Third"), third) << "built once";
    EXPECT_EQ(built, (std::vector<std::string>{"Third", "First", "Second"}));
    EXPECT_EQ(first->GetNode()->SiblingIndex(), 0);
    EXPECT_EQ(second->GetNode()->SiblingIndex(), 1);
    EXPECT_EQ(third->GetNode()->SiblingIndex(), 2);
    EXPECT_EQ(manager->GetRegisteredUI("Fourth"), nullptr);
}
