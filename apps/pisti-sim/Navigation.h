// How the simulator and the monkey find their way through the application's screens as a player
// would: the start button, the open popups, the way out of a popup towards the start menu and
// the screen point of an element. Screens are recognised by their registered and node names
// here only, so a screen that renames a button is followed in one place.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Node.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "korbit/ui/popup/NPopup.h"

namespace sim {

// The node names the start scene's start button has gone by: the start menu's, then the single
// Play button of the scene before the menu.
inline constexpr std::array<std::string_view, 2> START_BUTTON_NAMES = {"BtnStartGame", "BtnPlay"};

// Whether the active scene is the one registered under name.
bool OnScene(std::string_view name);
// The start scene's live start button; null on other scenes or while it cannot be pressed.
engine::Button* FindStartButton();

// Whether the popup is open and has finished sliding in (it rests at the centre of the screen).
bool Resting(const korbit::ui::popup::NPopup* popup);
// The popup shown last among the open ones (the one on top); null when none is open.
korbit::ui::popup::NPopup* TopPopup();
// How many popups are open, counting those still sliding out.
size_t OpenPopupCount();
// Whether no popup is sliding in or out.
bool PopupsSettled();
// The start scene with no popup open: the start menu a player can use.
bool OnStartMenu();

// The button of the popup a player takes to leave it on the way to the start menu: the back
// key's "Home?" question is confirmed, a match's end goes "Home", any other popup is closed,
// cancelled or acknowledged, in that order of preference. Null when it has none of these.
engine::Button* WayOut(const korbit::ui::popup::NPopup* popup);
// The button of that name (letter case ignored) among the live ones under node; null if none.
engine::Button* FindLiveButton(const engine::Node* node, std::string_view name);

// Whether the button can be pressed now: its node is shown and it is interactable.
bool IsLive(const engine::Button* button);
// Every live button and every active collider of the active and the persistent scene.
std::vector<engine::Button*> LiveButtons();
std::vector<engine::BoxCollider2D*> LiveColliders();

// The world points of the cards in the user's hand on the table; none on other scenes.
std::vector<engine::Vector2> UserHandPoints();

// The screen point (viewport pixels, origin bottom-left) at the centre of a UI element.
engine::Vector2 ScreenPoint(const engine::Node* uiNode);
// The world point at the centre of a collider.
engine::Vector2 WorldPoint(const engine::BoxCollider2D* collider);

}  // namespace sim
