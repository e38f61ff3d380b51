// Toggles: the event raised once per dispatched change (also without a change) and never without
// dispatch, the two-button toggle driven by presses, its disabled cover, and the group's single
// selection.
#include "korbit/ui/controls/button/NButtonToggle.h"
#include "korbit/ui/controls/toggle/NToggle.h"
#include "korbit/ui/controls/toggle/NToggleGroup.h"
#include "tests/korbit/ui/controls/ControlsFixture.h"

namespace controls_test {
namespace {

using korbit::ui::controls::button::NButtonToggle;
using korbit::ui::controls::toggle::NToggle;
using korbit::ui::controls::toggle::NToggleGroup;

class ToggleTest : public ControlsTest {
protected:
    // The handler writes through the raw pointer, so the counter must stay alive as long as the
    // toggle can raise its event. Several toggles may share one counter.
    NToggle* CountedToggle(const std::string& name, int* raised) {
        NToggle* toggle = CanvasNode->CreateChild(name)->AddComponent<NToggle>();
        toggle->NToggleEvent.Subscribe(toggle->GetNode(), [raised](NToggle*) { ++*raised; });
        return toggle;
    }
};

TEST_F(ToggleTest, SetSelectedRaisesTheEventOnlyWhenAskedToDispatch) {
    struct Case {
        bool Initial, Value, Dispatch;
        int Raised;
    };
    // The second row traced: the toggle is silently set to true, then set to true again with
    // dispatch, and the count goes from 0 to 1 although the value stays the same.
    const Case cases[] = {
        {false, true, true, 1},   // a change, dispatched
        {true, true, true, 1},    // no change, dispatched: raised all the same
        {false, true, false, 0},  // a change without dispatch: silent
        {true, true, false, 0},
    };
    for (const Case& c : cases) {
        int raised = 0;
        NToggle* toggle = CountedToggle("Toggle", &raised);
        // Dispatch is off while the starting state is set, so the count is still 0 when the call
        // under test comes.
        toggle->SetSelected(c.Initial, false);
        NToggle* seen = nullptr;
        toggle->NToggleEvent.Subscribe(toggle->GetNode(), [&seen](NToggle* t) { seen = t; });
        toggle->SetSelected(c.Value, c.Dispatch);
        EXPECT_EQ(raised, c.Raised) << c.Initial << " -> " << c.Value << " dispatch " << c.Dispatch;
        EXPECT_EQ(toggle->Selected(), c.Value);
        if (c.Raised) {
            EXPECT_EQ(seen, toggle);
        }
        toggle->GetNode()->Destroy();
    }
}

TEST_F(ToggleTest, ButtonToggleShowsOneButtonAndFlipsOncePerPress) {
    // Declared outside the builder, which fills it in by reference, so that the test can check the
    // cover later.
    engine::Node* cover = nullptr;
    auto* toggle = Build<NButtonToggle>("Sound", [&](engine::Node* node) {
        node->AddComponent<engine::RectTransform>()->Place({0, 0}, {120, 64});
        auto* built = node->AddComponent<NButtonToggle>();
        // Both buttons fill the same rectangle and one of them is active at a time, so a press at
        // the centre reaches whichever is shown.
        built->BtnNormal = MakeButton("Off", {0, 0}, {120, 64}, node);
        built->BtnSelected = MakeButton("On", {0, 0}, {120, 64}, node);
        cover = UiNode("Disable", {0, 0}, {120, 64}, node);
        // The cover must let hits through, or it would block the presses itself and hide whether
        // the toggle refuses them.
        cover->GetComponent<engine::Image>()->SetRaycastTarget(false);
        built->ImgDisable = cover->GetComponent<engine::Image>();
        return built;
    });
    engine::Node* node = toggle->GetNode();
    int raised = 0;
    toggle->NToggleEvent.Subscribe(node, [&raised](NToggle*) { ++raised; });
    toggle->SetSelected(true, false);  // before the first frame: shown by its start
    App.Step();
    EXPECT_FALSE(toggle->BtnNormal->GetNode()->ActiveSelf());
    EXPECT_TRUE(toggle->BtnSelected->GetNode()->ActiveSelf());

    // The press lands on BtnSelected, which gives way to BtnNormal at the same spot. A count of 1
    // shows that the button just uncovered does not take the same press and flip the toggle back.
    Press({0, 0});
    EXPECT_FALSE(toggle->Selected());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(toggle->BtnNormal->GetNode()->ActiveSelf());
    EXPECT_FALSE(toggle->BtnSelected->GetNode()->ActiveSelf());
    Press({0, 0});
    EXPECT_TRUE(toggle->Selected());
    EXPECT_EQ(raised, 2);

    // Turning interaction off leaves the selection alone: the toggle stays on, and the count stays
    // at 2 through the next press.
    toggle->SetInteractible(false);
    EXPECT_TRUE(cover->ActiveSelf());
    Press({0, 0});
    EXPECT_TRUE(toggle->Selected());
    EXPECT_EQ(raised, 2) << "a toggle that is not interactible ignores presses";
    toggle->SetInteractible(true);
    EXPECT_FALSE(cover->ActiveSelf());
    Press({0, 0});
    EXPECT_EQ(raised, 3);
}

TEST_F(ToggleTest, GroupSelectsOneToggleOrAllButOneWithoutEvents) {
    int raised = 0;
    NToggleGroup* group = CanvasNode->CreateChild("Group")->AddComponent<NToggleGroup>();
    // The three toggles share one counter, so a final 0 means that none of them raised its event
    // in either group call.
    for (const char* name : {"A", "B", "C"}) group->ToggleList.emplace_back(CountedToggle(name, &raised));
    NToggle* b = group->ToggleList[1].Get();
    // One digit per toggle in list order: "010" means that B alone is on.
    const auto selected = [&] {
        std::string out;
        for (const auto& t : group->ToggleList) out += t->Selected() ? "1" : "0";
        return out;
    };
    group->SetSelectedToggle(b, true);
    EXPECT_EQ(selected(), "010");
    EXPECT_EQ(group->SelectedToggle(), b);
    // Passing false turns the named toggle off and the others on, giving "101". The group still
    // reports b, the toggle it was last given, although b itself is now off.
    group->SetSelectedToggle(b, false);
    EXPECT_EQ(selected(), "101");
    EXPECT_EQ(group->SelectedToggle(), b);
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace controls_test
