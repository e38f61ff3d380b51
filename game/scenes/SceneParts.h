// Small builders for the scenes' objects: user-interface nodes (labels, images, buttons, panels)
// placed in canvas units, and world sprites.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace scenes {

inline constexpr engine::Color CREAM{0.98f, 0.95f, 0.86f, 1};
inline constexpr engine::Color BROWN{0.36f, 0.22f, 0.12f, 1};
inline constexpr engine::Color GOLD{0.98f, 0.80f, 0.25f, 1};
inline constexpr engine::Color PANEL{0.05f, 0.10f, 0.07f, 0.55f};
inline constexpr engine::Color FELT{0.09f, 0.36f, 0.2f, 1};

// Half the visible height in world units: 12.8 units over the 1280 reference pixels, so one
// world unit is 100 pixels of the portrait reference screen.
inline constexpr float CAMERA_SIZE = 6.4f;

// The scene's orthographic main camera, clearing to the table's felt.
engine::Camera* CreateMainCamera();

// The sprite of a whole packaged picture (the framework's pivot and scale); null when the path
// names no picture. Scenes are built anew on every load from the same pictures, so each sprite is
// made once and shared (sprites never change).
std::shared_ptr<engine::Sprite> PictureSprite(std::string_view path);
// A sprite of a packaged picture with nine-slice insets (logical pixels), for frames and buttons;
// made once and shared too.
std::shared_ptr<engine::Sprite> SlicedSprite(std::string_view path, float inset);
std::shared_ptr<engine::Sprite> SlicedSprite(std::string_view path, engine::SpriteBorder border);

// A user-interface node of a fixed size centred at position (canvas units) under parent.
engine::Node* UiNode(engine::Node* parent, std::string name, engine::Vector2 position, engine::Vector2 size);
engine::Label* AddLabel(engine::Node* parent, std::string name, std::string text, engine::Vector2 position,
                        engine::Vector2 size, float fontSize, engine::Color color = engine::Color::White(),
                        bool bold = false);
// A decorative image does not catch presses, so the table beneath stays touchable.
engine::Image* AddImage(engine::Node* parent, std::string name, std::shared_ptr<const engine::Sprite> sprite,
                        engine::Vector2 position, engine::Vector2 size,
                        engine::Color color = engine::Color::White());
// A wooden button with a caption; the caption label is the node's child "Text".
engine::Button* AddButton(engine::Node* parent, std::string name, std::string caption,
                          engine::Vector2 position, engine::Vector2 size);
// The caption label of a button made by AddButton; null for a button without one.
engine::Label* ButtonCaption(const engine::Button* button);
// A framed panel for popups.
engine::Image* AddPanel(engine::Node* parent, std::string name, engine::Vector2 position,
                        engine::Vector2 size);

engine::SpriteRenderer* AddSprite(engine::Node* parent, std::string name,
                                  std::shared_ptr<const engine::Sprite> sprite, engine::Vector3 localPosition,
                                  int sortingOrder);

}  // namespace scenes
