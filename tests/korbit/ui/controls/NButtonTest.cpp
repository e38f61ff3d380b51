// The button with a state look: clicks while enabled, none while disabled, and the sprite of
// each state on its image (pressed while held), with the disabled cover.
#include "engine/sprite/Texture.h"
#include "korbit/ui/controls/button/NButton.h"
#include "tests/korbit/ui/controls/ControlsFixture.h"

namespace controls_test {
namespace {

using korbit::ui::controls::button::NButton;
using korbit::ui::controls::button::NButtonSprites;

// The tests compare these sprites by pointer, so each state needs a sprite object of its own.
std::shared_ptr<const engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::Create(engine::Texture::Create(name, 16, 16), {0.5f, 0.5f});
}

class NButtonTest : public ControlsTest {
protected:
    NButtonTest() {
        Btn = Build<NButton>("Ok", [](engine::Node* node) {
            node->AddComponent<engine::Image>();
            node->Rect()->Place({0, 0}, {160, 64});
            auto* button = node->AddComponent<NButton>();
            // NButton holds the plain engine button of the same node in its own Btn, so the tests'
            // Btn->Btn goes from the control to that button.
            button->Btn = node->AddComponent<engine::Button>();
            engine::Node* cover = node->CreateChild("Disable");
            // The cover has the button's own 160x64 rectangle. With its raycast target off it
            // takes no hits, so an ignored press in the tests is due to the button's state and not
            // to the cover lying on top.
            cover->AddComponent<engine::Image>()->SetRaycastTarget(false);
            cover->Rect()->Place({0, 0}, {160, 64});
            button->ImgDisable = cover->GetComponent<engine::Image>();
            return button;
        });
        engine::Node* node = Btn->GetNode();
        Btn->SetSprites({Normal, Pressed, Selected, Disabled});
        Btn->OnClick.Subscribe(node, [this] { Log.push_back("Click"); });
        App.Step();
    }
    // Reads the sprite from the image itself, so the tests check what is drawn and not what the
    // control reports.
    std::shared_ptr<const engine::Sprite> Face() const {
        return Btn->Btn->GetNode()->GetComponent<engine::Image>()->GetSprite();
    }

    // Initialized before the constructor body runs, which hands them to SetSprites.
    std::shared_ptr<const engine::Sprite> Normal = Picture("normal"), Pressed = Picture("pressed"),
                                          Selected = Picture("selected"), Disabled = Picture("disabled");
    NButton* Btn = nullptr;
};

TEST_F(NButtonTest, ClicksOnlyWhileEnabled) {
    Press({0, 0});
    EXPECT_EQ(Log, (std::vector<std::string>{"Click"}));
    EXPECT_FALSE(Btn->ImgDisable->GetNode()->ActiveSelf());

    Btn->SetDisable(true);
    EXPECT_FALSE(Btn->Interactable());
    EXPECT_TRUE(Btn->ImgDisable->GetNode()->ActiveSelf());
    EXPECT_EQ(Face(), Disabled);
    // Down and up are dispatched in separate frames here, unlike in Press, so that the held state
    // can be looked at in between.
    App.PointerDown(engine::Canvas::CanvasToScreen({0, 0}));
    App.Step();
    EXPECT_FALSE(Btn->Pressed()) << "a disabled button does not look pressed";
    App.PointerUp(engine::Canvas::CanvasToScreen({0, 0}));
    App.Step();
    EXPECT_EQ(Log.size(), 1u) << "a disabled button ignores presses";

    // Undoes SetDisable(true): both calls act on one state, seen in the cover as well as in the
    // clicks.
    Btn->SetInteractable(true);
    EXPECT_FALSE(Btn->ImgDisable->GetNode()->ActiveSelf());
    Press({0, 0});
    EXPECT_EQ(Log.size(), 2u);
}

TEST_F(NButtonTest, ShowsTheSpriteOfItsState) {
    EXPECT_EQ(Face(), Normal);
    App.PointerDown(engine::Canvas::CanvasToScreen({0, 0}));
    App.Step();
    EXPECT_EQ(Face(), Pressed);
    // The button is 64 high around y 0 and so ends at y 32; 300 is well outside it.
    App.PointerUp(engine::Canvas::CanvasToScreen({0, 300}));  // released elsewhere: no click
    App.Step();
    EXPECT_EQ(Face(), Normal);
    EXPECT_TRUE(Log.empty());
    Btn->SetSelected(true);
    EXPECT_EQ(Face(), Selected);
    // The button is still selected here: disabled takes precedence over selected.
    Btn->SetDisable(true);
    EXPECT_EQ(Face(), Disabled);
    // Without a sprite of its own a state shows the normal one.
    Btn->SetSprites({Normal, nullptr, nullptr, nullptr});
    // Still selected and disabled from the steps above; SetSprites itself updates the image, with
    // no frame in between.
    EXPECT_EQ(Face(), Normal);
}

}  // namespace
}  // namespace controls_test
