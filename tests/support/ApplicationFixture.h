// The real application in the headless backend with a fresh persistent folder, booted to the
// start menu or the table, and pressing its popups' buttons through the engine's input.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/managers/SceneNames.h"
#include "game/play/Game.h"
#include "game/scenes/Scenes.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "tests/support/StorageScopes.h"

class ApplicationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        App = std::make_unique<engine::Headless>();
        App->SetRendering(false);
        scenes::RegisterScenes();
    }
    void TearDown() override {
        App.reset();
        Game::SetSceneAfterSplash(ToString(SceneNames::Start));
        engine::Application::ClearQuitRequest();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }

    // Through the splash to that scene, then its first frame (its managers start).
    void Boot(SceneNames scene) {
        Game::SetSceneAfterSplash(ToString(scene));
        engine::Scenes::Load(ToString(SceneNames::Init));
        ASSERT_TRUE(App->RunFast([scene] { return engine::Scenes::ActiveName() == ToString(scene); }, 10));
        App->Step();
        ASSERT_NE(PopupManager::Instance(), nullptr);
    }

    PopupManager& Popups() { return *PopupManager::Instance(); }

    // Shows the popup and waits until it has slid in.
    void ShowAndSettle(PopupName name, std::shared_ptr<korbit::ui::core::NUIData> record = nullptr) {
        korbit::ui::popup::NPopup* popup = Popups().Show(ToString(name), std::move(record));
        ASSERT_NE(popup, nullptr);
        Settle(popup);
    }
    void Settle(const korbit::ui::core::NUI* popup) {
        ASSERT_TRUE(App->RunFast([popup] { return popup->GetNode()->Position().Y == 0; }, 2));
        App->Step();  // laid out
    }
    // A press at the centre of the element; dispatched by the next frame.
    void Press(const engine::Node* node) {
        App->PressScreen(engine::Canvas::CanvasToScreen(node->Position().XY()));
        App->Step(0);
    }
    template <class T>
    void Press(const engine::Ref<T>& part) {
        Press(part->GetNode());
    }
    // Past every slide-out.
    void Finish() { App->Advance(0.3); }

    std::string PersistedFile(const std::string& name) {
        return _persistent.Folder().Has(name) ? _persistent.Folder().ReadFile(name) : std::string();
    }

    std::unique_ptr<engine::Headless> App;

private:
    testing_support::PersistentScope _persistent;
};
