/*
 * Supplies the building blocks the scenes are made of: the camera, cached sprites, UI nodes with
 * labels, images, buttons and panels, and world sprites. UI helpers go through UiNode, which gives
 * a node its RectTransform before the visible component is added. PictureSprite and SlicedSprite
 * share one map, so asking again for the same texture and shape returns the same sprite. Nothing
 * here removes entries, so those sprites and their textures stay loaded.
 */
#include "game/scenes/SceneParts.h"

#include "engine/ui/RectTransform.h"
#include "korbit/assets/NAsset.h"

#include <map>
#include <tuple>

using korbit::assets::NAsset;

namespace scenes {

namespace {

// The sprites the scenes made, by texture and shape. A sprite keeps its texture alive, so a
// texture's address names that one texture for as long as the entry exists.
struct SpriteKey {
    const engine::Texture* Texture;
    float PixelsPerUnit;
    engine::SpriteBorder Border;
    bool Sliced;

    // Every field takes part in the order. One left out would make two different shapes count as
    // the same key, and the second request would get the first one's sprite.
    bool operator<(const SpriteKey& other) const {
        const auto tie = [](const SpriteKey& key) {
            return std::tie(key.Texture, key.PixelsPerUnit, key.Border.Left, key.Border.Bottom,
                            key.Border.Right, key.Border.Top, key.Sliced);
        };
        return tie(*this) < tie(other);
    }
};

// A static inside the function is built on first use, so it is ready even for a call made during
// static initialisation.
std::map<SpriteKey, std::shared_ptr<engine::Sprite>>& Sprites() {
    static std::map<SpriteKey, std::shared_ptr<engine::Sprite>> sprites;
    return sprites;
}

}  // namespace

engine::Camera* CreateMainCamera() {
    engine::Node* node = engine::Node::Create("Main Camera");
    node->SetPosition(engine::Vector3(0, 0, -10));
    engine::Camera* camera = node->AddComponent<engine::Camera>();
    camera->Size = CAMERA_SIZE;
    camera->BackgroundColor = FELT;
    return camera;
}

// Returns null when the texture cannot be had, and adds no entry then.
std::shared_ptr<engine::Sprite> PictureSprite(std::string_view path) {
    std::shared_ptr<engine::Texture> texture = NAsset::GetAsset<engine::Texture>(path);
    if (!texture) return nullptr;
    // Indexing creates an empty slot for a new key, and the reference lets the sprite be stored
    // straight into it. A slot left null is tried again on the next call.
    std::shared_ptr<engine::Sprite>& sprite =
        Sprites()[SpriteKey{texture.get(), NAsset::DefaultPPU(), engine::SpriteBorder{}, false}];
    if (!sprite) sprite = NAsset::GetSpriteFromTexture(std::move(texture));
    return sprite;
}

// The same inset on all four sides, for frames with equal corners.
std::shared_ptr<engine::Sprite> SlicedSprite(std::string_view path, float inset) {
    return SlicedSprite(path, engine::SpriteBorder{inset, inset, inset, inset});
}

std::shared_ptr<engine::Sprite> SlicedSprite(std::string_view path, engine::SpriteBorder border) {
    std::shared_ptr<engine::Texture> texture = NAsset::GetAsset<engine::Texture>(path);
    if (!texture) return nullptr;
    // The 100 pixels per unit here must match the value given to Create below, or the key would
    // describe another sprite. The true flag keeps a sliced sprite with a zero border apart from
    // the plain picture of the same texture.
    std::shared_ptr<engine::Sprite>& sprite = Sprites()[SpriteKey{texture.get(), 100, border, true}];
    if (!sprite) {
        // Measured before the call because the texture is moved into it; reading the size among
        // the arguments could meet an already emptied pointer.
        const engine::Rect rect{0, 0, texture->Width(), texture->Height()};
        sprite = engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, 100, border);
    }
    return sprite;
}

// Position and size are set at once, so callers get a node that is already laid out.
engine::Node* UiNode(engine::Node* parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    engine::Node* node = engine::Node::Create(std::move(name), parent);
    node->AddComponent<engine::RectTransform>()->Place(position, size);
    return node;
}

engine::Label* AddLabel(engine::Node* parent, std::string name, std::string text, engine::Vector2 position,
                        engine::Vector2 size, float fontSize, engine::Color color, bool bold) {
    engine::Label* label = UiNode(parent, std::move(name), position, size)->AddComponent<engine::Label>();
    label->SetText(std::move(text));
    label->FontSize = fontSize;
    label->SetColor(color);
    label->Bold = bold;
    return label;
}

engine::Image* AddImage(engine::Node* parent, std::string name, std::shared_ptr<const engine::Sprite> sprite,
                        engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::Image* image = UiNode(parent, std::move(name), position, size)->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    // Pictures let presses through by default, so decoration cannot block a button. A picture
    // meant to be pressed turns this on afterwards, as AddPictureButton does.
    image->SetRaycastTarget(false);
    return image;
}

// The image is added directly and not through AddImage, which would switch off its raycast target
// and with it the presses.
engine::Button* AddButton(engine::Node* parent, std::string name, std::string caption,
                          engine::Vector2 position, engine::Vector2 size) {
    engine::Node* node = UiNode(parent, std::move(name), position, size);
    engine::Image* image = node->AddComponent<engine::Image>();
    image->SetSprite(SlicedSprite("sprites/ui/button_wood", 24));
    // Sliced drawing keeps the 24-pixel edges unstretched, so one picture serves buttons of many
    // sizes.
    image->Type = engine::Image::DrawType::Sliced;
    engine::Button* button = node->AddComponent<engine::Button>();
    // The font follows the height: a button 100 high gets size 42. The child must be called
    // "Text", since ButtonCaption finds it by that name.
    AddLabel(node, "Text", std::move(caption), {0, 0}, size, size.Y * 0.42f, CREAM, true);
    return button;
}

// Gives null for a null button, for one without a "Text" child and for a child without a Label, so
// callers must check the result.
engine::Label* ButtonCaption(const engine::Button* button) {
    engine::Node* text = button ? button->GetNode()->FindChild("Text") : nullptr;
    return text ? text->GetComponent<engine::Label>() : nullptr;
}

// Like AddButton, this skips AddImage and so leaves the image's raycast setting as the component
// has it.
engine::Image* AddPanel(engine::Node* parent, std::string name, engine::Vector2 position,
                        engine::Vector2 size) {
    engine::Image* image = UiNode(parent, std::move(name), position, size)->AddComponent<engine::Image>();
    image->SetSprite(SlicedSprite("sprites/ui/popup_frame", 40));
    image->Type = engine::Image::DrawType::Sliced;
    return image;
}

// For pictures in the world and not on a canvas: the node gets a plain local position and no
// RectTransform, and the sorting order is set on the renderer.
engine::SpriteRenderer* AddSprite(engine::Node* parent, std::string name,
                                  std::shared_ptr<const engine::Sprite> sprite, engine::Vector3 localPosition,
                                  int sortingOrder) {
    engine::Node* node = engine::Node::Create(std::move(name), parent);
    node->SetLocalPosition(localPosition);
    engine::SpriteRenderer* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

}  // namespace scenes
