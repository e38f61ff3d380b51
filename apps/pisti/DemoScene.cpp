/*
 * Builds two scenes out of nodes and components and registers their builders by name. Each builder
 * makes the camera, the cards, the canvas with its labels and buttons, and last a controller whose
 * Ref fields it fills in. The controllers subscribe to their buttons in Awake and unsubscribe in
 * OnDestroy. In the first scene Start runs a routine that counts down, stops the spinning card and
 * launches the flying one; a button can launch it again through the same FlyTo. The scenes reach
 * each other only by name through Scenes::Load.
 */
#include "DemoScene.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace demo {

using namespace engine;

namespace {

// The palette of the table.
constexpr Color FELT{23 / 255.0f, 165 / 255.0f, 80 / 255.0f};
constexpr Color CARD_FACE{250 / 255.0f, 247 / 255.0f, 240 / 255.0f};
constexpr Color FRAME_BROWN{110 / 255.0f, 70 / 255.0f, 40 / 255.0f};
constexpr Color GOLD{238 / 255.0f, 200 / 255.0f, 60 / 255.0f};

// Card pictures are 180x252 logical pixels; at 100 pixels per unit a card is 1.8 units wide.
constexpr int CARD_WIDTH = 180;
constexpr int CARD_HEIGHT = 252;

// A sprite of a packaged picture, or a plain card-sized fill where the pictures are not staged.
std::shared_ptr<Sprite> CardSprite(const std::string& resource) {
    std::shared_ptr<Texture> texture = Texture::Load(resource);
    // The blank texture has the size of a real card, so the layout stays the same without the
    // pictures.
    if (!texture) texture = Texture::Create("demo/" + resource, CARD_WIDTH, CARD_HEIGHT);
    // The pivot is the centre, so a position names the middle of the card and a rotation turns it
    // in place.
    return Sprite::Create(texture, {0.5f, 0.5f}, 100);
}

Node* MakeCard(const std::string& name, const std::string& resource, Vector3 at) {
    Node* node = Node::Create(name);
    node->SetPosition(at);
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetSprite(CardSprite(resource));
    // A texture with a file is a real picture and keeps its own colours; only the blank fill from
    // CardSprite is tinted.
    if (!renderer->GetSprite()->GetTexture()->File().empty()) return node;
    renderer->SetColor(CARD_FACE);
    return node;
}

void MakeCamera() {
    Node* node = Node::Create("Main Camera");
    node->SetPosition({0, 0, -10});
    auto* camera = node->AddComponent<Camera>();
    camera->Size = 6.4f;  // 12.8 units over the 1280 reference pixels: 100 pixels per unit
    camera->BackgroundColor = FELT;
}

// Returns the label so that a caller can chain a colour or hand it to a controller.
Label* MakeLabel(Node* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                 float fontSize, bool bold = false) {
    Node* node = parent->CreateChild(name);
    auto* label = node->AddComponent<Label>();
    label->SetText(text);
    label->FontSize = fontSize;
    label->Bold = bold;
    node->Rect()->Place(at, size);
    return label;
}

Button* MakeButton(Node* parent, const std::string& name, const std::string& text, Vector2 at) {
    Node* node = parent->CreateChild(name);
    auto* image = node->AddComponent<Image>();
    if (auto texture = Texture::Load("sprites/ui/button_wood")) {
        // The 24-pixel border keeps the corners of the wood picture in shape while its middle
        // stretches to the 300x96 button.
        image->SetSprite(Sprite::Create(texture, {0, 0, texture->Width(), texture->Height()}, {0.5f, 0.5f},
                                        100, SpriteBorder{24, 24, 24, 24}));
        image->Type = Image::DrawType::Sliced;
    } else {
        image->SetColor(FRAME_BROWN);
    }
    node->Rect()->Place(at, {300, 96});
    Label* label = MakeLabel(node, "Label", text, {0, 0}, {300, 96}, 34, true);
    // The label follows the button's rectangle from here on, in place of the fixed placement
    // MakeLabel gave it.
    label->GetNode()->Rect()->Stretch();
    return node->AddComponent<Button>();
}

// Spins its node while Spinning is set. It animates by itself, so it asks the loop for frames.
class Spinner : public Component {
public:
    float DegreesPerSecond = 240;
    bool Spinning = true;

    void Update() override {
        if (!Spinning) return;
        // Scaled by the frame time, so the speed does not depend on the frame rate: at 60 frames
        // per second a step is 240 / 60 = 4 degrees, and a turn takes 1.5 seconds.
        GetNode()->SetLocalAngle(GetNode()->LocalAngle() + DegreesPerSecond * Time::DeltaTime());
        // Requested anew in each update, so once Spinning is cleared the requests end and the loop
        // can go idle.
        Time::RequestFrame();
    }
};

class DemoController : public Component {
public:
    Ref<Node> Flyer;
    Ref<Spinner> Spin;
    Ref<Label> Countdown;
    Ref<Label> Status;
    Ref<AudioSource> Click;
    Ref<Button> SoundButton;
    Ref<Button> FlyButton;
    Ref<Button> NextButton;

    // Uses the buttons unchecked, so it must run after BuildDemo has filled the fields, which
    // happens only after AddComponent has returned.
    void Awake() override {
        SoundButton->OnClick.Subscribe(this, &DemoController::OnSound);
        FlyButton->OnClick.Subscribe(this, &DemoController::OnFly);
        NextButton->OnClick.Subscribe(this, &DemoController::OnNext);
    }

    void Start() override { StartRoutine(RunCountdown()); }

    void OnDestroy() override {
        if (SoundButton) SoundButton->OnClick.Unsubscribe(this, &DemoController::OnSound);
        if (FlyButton) FlyButton->OnClick.Unsubscribe(this, &DemoController::OnFly);
        if (NextButton) NextButton->OnClick.Unsubscribe(this, &DemoController::OnNext);
    }

private:
    // Shows 3, 2 and 1 for a second each, so "Go!" comes about three seconds after the start and
    // the card lands about 1.2 seconds later.
    Routine RunCountdown() {
        for (int left = 3; left > 0; --left) {
            if (Countdown) Countdown->SetText("Dealing in " + std::to_string(left) + "...");
            co_await Wait(1.0f);
        }
        if (Countdown) Countdown->SetText("Go!");
        if (Spin) {
            // Must come before the tween: a spinner still running would keep adding to the angle
            // the tween is bringing back to zero.
            Spin->Spinning = false;
            // Back upright the shortest way.
            Tween::LocalRotate(Spin->GetNode(), {0, 0, 0}, 0.4f).SetEase(Ease::OutQuint);
        }
        FlyTo({-1.3f, 0.6f, 0});
    }

    void FlyTo(Vector3 target) {
        if (!Flyer) return;
        // The landing text replaces whatever the status shows by then, including a sound count set
        // during the flight.
        Tween::Move(Flyer.Get(), target, 1.2f).SetEase(Ease::OutQuint).OnComplete(this, [this] {
            if (Status) Status->SetText("Landed. Press a button.");
        });
        if (Status) Status->SetText("Flying with a quintic ease-out...");
    }

    void OnSound() {
        // Counts presses, whether or not there is a source to play.
        ++_sounds;
        if (Click) Click->Play();
        if (Status)
            Status->SetText(_sounds == 1 ? "Sound played once"
                                         : "Sound played " + std::to_string(_sounds) + " times");
    }

    void OnFly() {
        Random& random = Random::Global();
        // Jumps below the view before the tween starts: the camera sees down to -6.4, and a card
        // centred at -8.5 reaches up only to -8.5 + 1.26 = -7.24.
        if (Flyer) Flyer->SetPosition({random.Range(-5.0f, 5.0f), -8.5f, 0});
        FlyTo({random.Range(-2.4f, 0.2f), random.Range(-0.6f, 1.8f), 0});
    }

    void OnNext() { Scenes::Load(SECOND_SCENE); }

    int _sounds = 0;
};

void BuildDemo() {
    MakeCamera();
    // Starts out of view below the table and waits there until the countdown ends.
    Node* flyer = MakeCard("Flying card", "sprites/cards/heart/heart_1", {-4.5f, -8.5f, 0});
    Node* spinning = MakeCard("Spinning card", "sprites/cards/spade/spade_13", {1.5f, 0.6f, 0});
    auto* spinner = spinning->AddComponent<Spinner>();

    Node* canvas = Canvas::Create("Canvas")->GetNode();
    MakeLabel(canvas, "Title", "Engine demo", {0, 560}, {680, 80}, 60, true)->SetColor(GOLD);
    Label* countdown = MakeLabel(canvas, "Countdown", "", {0, 470}, {680, 60}, 40);
    Label* status = MakeLabel(canvas, "Status", "A waiting routine counts down", {0, -230}, {680, 60}, 32);
    Button* sound = MakeButton(canvas, "Sound button", "Play sound", {-170, -360});
    Button* fly = MakeButton(canvas, "Fly button", "Fly again", {170, -360});
    Button* next = MakeButton(canvas, "Next button", "Next scene", {0, -490});

    Node* sounds = Node::Create("ButtonClick");
    auto* click = sounds->AddComponent<AudioSource>();
    click->Clip = "sounds/ButtonClick";

    auto* controller = Node::Create("Demo")->AddComponent<DemoController>();
    controller->Flyer = flyer;
    controller->Spin = spinner;
    controller->Countdown = countdown;
    controller->Status = status;
    controller->Click = click;
    controller->SoundButton = sound;
    controller->FlyButton = fly;
    controller->NextButton = next;
}

class SecondController : public Component {
public:
    Ref<Button> Back;
    void Awake() override { Back->OnClick.Subscribe(this, &SecondController::OnBack); }
    void OnDestroy() override {
        if (Back) Back->OnClick.Unsubscribe(this, &SecondController::OnBack);
    }

private:
    void OnBack() { Scenes::Load(DEMO_SCENE); }
};

void BuildSecond() {
    MakeCamera();
    static const char* const SUITS[] = {"club", "diamond", "heart", "spade"};
    for (int row = 0; row < 2; ++row) {
        const int rank = row == 0 ? 1 : 11;  // the aces, then the jacks
        for (int column = 0; column < 4; ++column) {
            const std::string suit = SUITS[column];
            // For example, heart and 11 give sprites/cards/heart/heart_11.
            const std::string resource = fmt::format("sprites/cards/{0}/{0}_{1}", suit, rank);
            // The columns fall at x = -2.6, -0.85, 0.9 and 2.65, the rows at y = 1.9 and -0.8.
            Node* card = MakeCard(
                suit + " " + std::to_string(rank), resource,
                {-2.6f + 1.75f * static_cast<float>(column), 1.9f - 2.7f * static_cast<float>(row), 0});
            // At 0.9 a card is 1.62 units wide, which leaves a gap of 0.13 in the column step of
            // 1.75.
            card->SetLocalScale({0.9f, 0.9f, 1});
        }
    }
    Node* canvas = Canvas::Create("Canvas")->GetNode();
    MakeLabel(canvas, "Title", "Second scene", {0, 560}, {680, 80}, 60, true)->SetColor(GOLD);
    MakeLabel(canvas, "Note",
              "Loaded by name; the first scene was destroyed and is built anew on the way back.", {0, -300},
              {620, 120}, 30);
    Button* back = MakeButton(canvas, "Back button", "Back", {0, -490});
    // Back is set after AddComponent returns, and Awake needs it, as in BuildDemo.
    Node::Create("Second")->AddComponent<SecondController>()->Back = back;
}

}  // namespace

void RegisterDemoScenes() {
    Scenes::Register(DEMO_SCENE, BuildDemo);
    Scenes::Register(SECOND_SCENE, BuildSecond);
}

}  // namespace demo
