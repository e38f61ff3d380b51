/*
 * Answers where the application stands and which point to press, for drivers that play it through
 * its input. It keeps no state: each call reads the current engine and popup manager afresh, so
 * returned pointers and points hold only until the scene changes. Leaving a popup runs from
 * TopPopup through WayOut to a live button, and ScreenPoint turns that button into a place to
 * press. Where no engine or popup manager exists, the look-ups give null, zero or an empty list.
 */
#include "apps/pisti-sim/Navigation.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/SceneNames.h"
#include "game/menus/popups/ConfirmPopupData.h"
#include "game/play/Game.h"
#include "game/play/GameManager.h"
#include "game/ui/PopupManager.h"

namespace sim {

namespace {

using korbit::ui::popup::NPopup;

// A match's end goes home; other popups are left by their cross, their refusal or their
// acknowledgement.
constexpr std::array<std::string_view, 4> WAY_OUT_NAMES = {"BtnHome", "BtnClose", "BtnCancel", "BtnOk"};
// Kept apart from the list above, where this name comes last: for the question about going home it
// must win over BtnCancel.
constexpr std::string_view CONFIRM_NAME = "BtnOk";

// Compares without regard to case. Sizes are tested first because std::equal reads as many
// characters of b as a has, and the casts are needed because tolower is undefined for negative
// values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The back key's question on the table, which a player confirms to go home.
bool AsksForHome(const NPopup* popup) {
    // Null when the popup carries another kind of data, which then counts as not asking.
    const auto question = std::dynamic_pointer_cast<ConfirmPopupData>(popup->Data());
    // Built only for its text; the popup is recognised by an equal message.
    const auto home = Game::BackKeyQuestion(ToString(SceneNames::Game), nullptr);
    return question && home && question->Message == home->Message;
}

// Gathers components from the active scene first, then the persistent one, root by root, keeping
// those that pass the test.
template <class T, class Keep>
std::vector<T*> Collect(Keep keep) {
    std::vector<T*> found;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return found;
    for (engine::Scene* scene : {&engine->ActiveScene(), &engine->PersistentScene()}) {
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            std::vector<T*> below;
            scene->Root(i)->GetComponentsInChildren<T>(below);
            std::copy_if(below.begin(), below.end(), std::back_inserter(found), keep);
        }
    }
    return found;
}

}  // namespace

bool OnScene(std::string_view name) {
    return engine::Scenes::ActiveName() == name;
}

// Gives the first live button with one of the accepted names, or null on another scene or while no
// such button can be pressed.
engine::Button* FindStartButton() {
    if (!OnScene(ToString(SceneNames::Start))) return nullptr;
    for (engine::Button* button : LiveButtons()) {
        const std::string& name = button->GetNode()->Name();
        if (std::any_of(START_BUTTON_NAMES.begin(), START_BUTTON_NAMES.end(),
                        [&name](std::string_view wanted) { return SameName(name, wanted); }))
            return button;
    }
    return nullptr;
}

// A popup rests when it is open, visible and exactly at the origin; one still at Y = 0.5 counts as
// sliding. Null is accepted and is not resting.
bool Resting(const NPopup* popup) {
    const PopupManager* popups = PopupManager::Instance();
    if (!popup || !popups || !popup->Visible() || !popups->IsOpen(popup)) return false;
    const engine::Vector3 position = popup->GetNode()->Position();
    return position.X == 0 && position.Y == 0;
}

// Searches from the end of the open list, taking the last entry as the topmost, and passes over
// entries that are not popups of this type.
NPopup* TopPopup() {
    const PopupManager* popups = PopupManager::Instance();
    if (!popups) return nullptr;
    const auto& open = popups->OpenUIList();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (auto* popup = dynamic_cast<NPopup*>(it->Get())) return popup;
    }
    return nullptr;
}

size_t OpenPopupCount() {
    const PopupManager* popups = PopupManager::Instance();
    return popups ? popups->GetOpenCount() : 0;
}

// Also true when nothing is open. Entries of other types are not waited for.
bool PopupsSettled() {
    const PopupManager* popups = PopupManager::Instance();
    if (!popups) return true;
    return std::all_of(popups->OpenUIList().begin(), popups->OpenUIList().end(), [](const auto& element) {
        const auto* popup = dynamic_cast<const NPopup*>(element.Get());
        return !popup || Resting(popup);
    });
}

bool OnStartMenu() {
    return OnScene(ToString(SceneNames::Start)) && OpenPopupCount() == 0;
}

// The names are tried in order over the whole popup, so a BtnHome anywhere in it wins over a
// BtnClose. The home question is handled first: by the list its BtnCancel would be taken, and the
// player would stay at the table. Null means no such button is live.
engine::Button* WayOut(const NPopup* popup) {
    if (!popup) return nullptr;
    if (AsksForHome(popup)) return FindLiveButton(popup->GetNode(), CONFIRM_NAME);
    for (std::string_view name : WAY_OUT_NAMES) {
        if (engine::Button* button = FindLiveButton(popup->GetNode(), name)) return button;
    }
    return nullptr;
}

// The node must not be null. Buttons that are hidden, disabled or being destroyed are passed over,
// even when the name fits.
engine::Button* FindLiveButton(const engine::Node* node, std::string_view name) {
    std::vector<engine::Button*> buttons;
    node->GetComponentsInChildren<engine::Button>(buttons);
    for (engine::Button* button : buttons) {
        if (IsLive(button) && SameName(button->GetNode()->Name(), name)) return button;
    }
    return nullptr;
}

bool IsLive(const engine::Button* button) {
    return button && button->IsActiveAndEnabled() && button->IsInteractable() && !button->IsDestroying();
}

std::vector<engine::Button*> LiveButtons() {
    return Collect<engine::Button>([](const engine::Button* button) { return IsLive(button); });
}

std::vector<engine::BoxCollider2D*> LiveColliders() {
    return Collect<engine::BoxCollider2D>(
        [](const engine::BoxCollider2D* collider) { return collider->IsActiveAndEnabled(); });
}

// Gives world positions, which must go through WorldToScreen before a screen press. Empty when the
// active scene has no game or no hand; emptied card references are skipped.
std::vector<engine::Vector2> UserHandPoints() {
    std::vector<engine::Vector2> points;
    engine::Engine* engine = engine::Engine::Current();
    const engine::Node* node = engine ? engine->ActiveScene().Find("GameManager") : nullptr;
    const GameManager* game = node ? node->GetComponent<GameManager>() : nullptr;
    if (!game || !game->CardHolders || !game->CardHolders->Player_1) return points;
    for (const engine::Ref<Card>& card : game->CardHolders->Player_1->Cards()) {
        if (card) points.push_back(card->GetNode()->Position().XY());
    }
    return points;
}

// Aims at the middle of the rectangle, since a node's origin may lie elsewhere in it: a local
// rectangle from (0, 0) to (200, 100) gives (100, 50) before the transform. A node without a
// rectangle is pressed at its origin.
engine::Vector2 ScreenPoint(const engine::Node* uiNode) {
    const engine::RectTransform* rect = uiNode->Rect();
    const engine::Vector2 centre = rect ? rect->LocalRect().Center() : engine::Vector2{};
    return engine::Canvas::CanvasToScreen(uiNode->TransformPoint(engine::Vector3(centre)).XY());
}

// The offset is local to the node, so it goes through the node's transform. The result is a world
// point, not a screen one.
engine::Vector2 WorldPoint(const engine::BoxCollider2D* collider) {
    return collider->GetNode()->TransformPoint(engine::Vector3(collider->Offset)).XY();
}

}  // namespace sim
