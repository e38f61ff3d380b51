/*
 * Builds the house banner and interstitial as ordinary UI nodes, each under its own canvas that is
 * kept across scene loads. The interstitial's cross and the back key share one closing function,
 * which only calls the caller's callback: nothing here destroys the nodes.
 */
#include "engine/services/HouseAds.h"

#include "engine/config/Config.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const Color BACKDROP{0.04f, 0.05f, 0.04f, 0.92f};
const Color PLAIN_PANEL{0.16f, 0.42f, 0.24f, 1.0f};
const Color PLAIN_CLOSE{0.35f, 0.22f, 0.12f, 1.0f};

Image* AddImage(Node* parent, std::string name, const std::string& picture, Color plain) {
    RectTransform* rect = RectTransform::Create(std::move(name), parent);
    Image* image = rect->GetNode()->AddComponent<Image>();
    // An empty path, or a load that gives no texture, leaves the image without a sprite and in the
    // plain colour.
    if (std::shared_ptr<Texture> texture = picture.empty() ? nullptr : Texture::Load(picture)) {
        image->SetSprite(Sprite::Create(std::move(texture), {0.5f, 0.5f}));
    } else {
        image->SetColor(plain);
    }
    return image;
}

Canvas* AddCanvas(const char* name, int order) {
    Canvas* canvas = Canvas::Create(name);
    if (!canvas) return nullptr;
    canvas->SetSortingOrder(order);
    canvas->GetNode()->KeepAcrossLoads();
    return canvas;
}

// The interstitial is modal: it takes the keys from the game under it while it is up (they come
// back when it is destroyed), and the back key closes it, as it does a phone's.
class CloseOnBack : public Component {
public:
    // Assigned only after AddComponent has returned, so Update tests it before calling.
    std::function<void()> OnBack;
    void Awake() override { Input::CaptureKeys(this); }
    void Update() override {
        if (OnBack && Input::GetKeyDown(Key::Back, this)) OnBack();
    }
};

}  // namespace

HouseAdArt HouseAdArt::FromConfig(const Config& config) {
    return {config.Get(BANNER_KEY, ""), config.Get(INTERSTITIAL_KEY, ""), config.Get(CLOSE_KEY, "")};
}

Ref<Node> HouseAds::ShowBanner(const HouseAdArt& art) {
    Canvas* canvas = AddCanvas(BANNER_NAME, BANNER_ORDER);
    // Without a canvas the caller gets an empty handle and has to test for it.
    if (!canvas) return nullptr;
    Image* picture = AddImage(canvas->GetNode(), "Picture", art.Banner, PLAIN_PANEL);
    RectTransform* rect = picture->GetNode()->Rect();
    // The anchors span the full width, so a width delta of 0 keeps it; they share one y, so the
    // height is BANNER_HEIGHT alone.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, BANNER_HEIGHT});
    rect->SetAnchoredPosition({0, 0});
    return canvas->GetNode();
}

Ref<Node> HouseAds::ShowInterstitial(const HouseAdArt& art, std::function<void()> onClose) {
    Canvas* canvas = AddCanvas(INTERSTITIAL_NAME, INTERSTITIAL_ORDER);
    if (!canvas) return nullptr;
    Node* root = canvas->GetNode();
    // The backdrop catches every press the picture and the cross leave.
    AddImage(root, "Backdrop", "", BACKDROP)->GetNode()->Rect()->Stretch();
    Image* picture = AddImage(root, "Picture", art.Interstitial, PLAIN_PANEL);
    picture->GetNode()->Rect()->Stretch();
    picture->PreserveAspect = true;

    Image* cross = AddImage(root, CLOSE_NAME, art.Close, PLAIN_CLOSE);
    RectTransform* rect = cross->GetNode()->Rect();
    // Anchors and pivot sit on the same corner, so the negative offsets below move the cross
    // inwards by CLOSE_MARGIN.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({CLOSE_SIZE, CLOSE_SIZE});
    rect->SetAnchoredPosition({-CLOSE_MARGIN, -CLOSE_MARGIN});
    // Either way of closing answers once.
    auto close = [onClose = std::move(onClose), done = false]() mutable {
        if (done || !onClose) return;
        // Set before the call, so a second close made from inside onClose returns at once.
        done = true;
        onClose();
    };
    // Copies of the closure would each carry their own done flag, and the click and the back key
    // could then both answer. Sharing one closure gives them a single flag, and it lives as long
    // as either handler holds it.
    auto shared = std::make_shared<decltype(close)>(std::move(close));
    Button* button = cross->GetNode()->AddComponent<Button>();
    button->OnClick.Subscribe(root, [shared] { (*shared)(); });
    root->AddComponent<CloseOnBack>()->OnBack = [shared] { (*shared)(); };
    return root;
}

}  // namespace engine
