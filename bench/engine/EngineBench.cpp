// Costs of the engine on the headless backend: one frame of a busy scene (500 sprites, 100 UI
// elements, 200 running tweens) with and without building the draw list, and a simulated round
// of cards in fast mode (a fresh scene of 52 cards, each dealt and played by tweens and waits).
#include "engine/backends/headless/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps a tween running on its node: when one ends the next starts.
class Shuttle : public Component {
public:
    void Start() override { Go(); }
    void Go() {
        _out = !_out;
        Tween::Move(GetNode(), {_out ? 3.0f : -3.0f, GetNode()->Position().Y, 0}, 0.5f)
            .SetEase(Ease::OutQuint)
            .OnComplete(this, [this] { Go(); });
    }

private:
    bool _out = false;
};

void BuildBusyScene() {
    Node* camera = Node::Create("Camera");
    camera->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->Size = 8;
    auto texture = Texture::Create("card", 200, 300);
    auto sprite = Sprite::Create(texture, {0.5f, 0.5f}, 100);
    for (int i = 0; i < 500; ++i) {
        Node* node = Node::Create("Sprite" + std::to_string(i));
        node->SetPosition(
            {static_cast<float>(i % 9) - 4, static_cast<float>(i / 9 % 16) - 8, static_cast<float>(i % 5)});
        auto* renderer = node->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i % 7);
        if (i < 200) node->AddComponent<Shuttle>();
    }
    Node* canvas = Canvas::Create("Canvas")->GetNode();
    for (int i = 0; i < 50; ++i) {
        Node* button = canvas->CreateChild("Button" + std::to_string(i));
        button->AddComponent<Image>();
        button->Rect()->Place({static_cast<float>(i % 5) * 120 - 240, static_cast<float>(i / 5) * 100 - 500},
                              {100, 80});
        button->AddComponent<Button>();
        Node* text = button->CreateChild("Label");
        text->AddComponent<Label>()->SetText("Button number " + std::to_string(i));
        text->Rect()->Stretch();
    }
}

void FrameWithDrawing(benchmark::State& state) {
    Headless app;
    app.SetRendering(state.range(0) != 0);
    BuildBusyScene();
    app.Step();
    for (auto _ : state) app.Step();
    state.counters["draw_items"] = static_cast<double>(app.LastDrawList().Items.size());
}
BENCHMARK(FrameWithDrawing)->Arg(1)->Arg(0)->ArgName("draw")->Unit(benchmark::kMicrosecond);

// A stand-in for a round of the game, driven as the game drives it: tween callbacks count the
// cards in flight, and the next step is scheduled with a 0 s wait once none is moving. 52 cards
// with a collider and two sprites each are dealt in fours with staggered delays, then played one
// by one, each with a tilt, and destroyed after landing.
class Dealer : public Component {
public:
    std::vector<Node*> Cards;
    size_t Next = 0;
    int Moving = 0;
    bool Done = false;

    void Start() override { StartRoutine(Step()); }

    Routine Step() {
        co_await Wait(0);
        if (Next < Cards.size() / 2) {
            for (int i = 0; i < 4; ++i) Move(Cards[Next++], {0, -4, -1}, 0.2f * static_cast<float>(i));
        } else if (Next < Cards.size()) {
            Node* card = Cards[Next++];
            Move(card, {0, 0, 0}, 0, true);
            Tween::LocalRotate(card, {0, 0, 12}, 0.2f);
        } else {
            Done = true;
        }
    }

    void Move(Node* card, Vector3 to, float delay, bool collect = false) {
        ++Moving;
        Tween::Move(card, to, 0.25f)
            .SetDelay(delay)
            .SetEase(Ease::OutQuint)
            .OnComplete(this, [this, card, collect] {
                if (collect) card->Destroy();
                if (--Moving == 0) StartRoutine(Step());
            });
    }
};

void FastRound(benchmark::State& state) {
    Headless app;
    Dealer* dealer = nullptr;
    auto texture = Texture::Create("card", 200, 300);
    auto sprite = Sprite::Create(texture, {0.5f, 0.5f}, 100);
    Scenes::Register("Round", [&] {
        Node::Create("Camera")->AddComponent<Camera>()->Size = 8;
        Node* table = Node::Create("Table");
        dealer = table->AddComponent<Dealer>();
        for (int i = 0; i < 52; ++i) {
            Node* card = table->CreateChild("card" + std::to_string(i));
            card->AddComponent<BoxCollider2D>()->Size = {2, 3};
            card->CreateChild("Front")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
            card->CreateChild("Back")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
            dealer->Cards.push_back(card);
        }
    });
    uint64_t frames = 0;
    for (auto _ : state) {
        Scenes::Load("Round");
        const uint64_t before = Time::FrameCount();
        app.RunFast([&] { return dealer->Done; });
        frames += Time::FrameCount() - before;
    }
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_round"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(FastRound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
