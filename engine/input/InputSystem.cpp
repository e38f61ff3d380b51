#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/TreeOrder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {

// The nearest node from node up through its ancestors with an enabled component implementing
// Handler; the handler is returned through out.
template <class Handler>
Node* FindHandler(Node* node, Handler*& out) {
    for (; node; node = node->Parent()) {
        if (!node->ActiveInHierarchy() || node->IsDestroying()) continue;
        for (size_t i = 0; i < node->ComponentCount(); ++i) {
            Component* component = node->ComponentAt(i);
            if (!component->Enabled() || component->IsDestroying()) continue;
            if (auto* handler = dynamic_cast<Handler*>(component)) {
                out = handler;
                return node;
            }
        }
    }
    out = nullptr;
    return nullptr;
}

template <class Handler>
Handler* HandlerOn(Node* node) {
    if (!node || !node->ActiveInHierarchy() || node->IsDestroying()) return nullptr;
    Handler* handler = nullptr;
    return FindHandler<Handler>(node, handler) == node ? handler : nullptr;
}

struct ColliderRank {
    int Order = 0;
    float Depth = 0;
};

// What decides which of two overlapping colliders is on top: the sorting order of the sprite
// its node draws (its own, else the first drawn descendant's), then the nearer depth.
ColliderRank RankOf(Node* node) {
    ColliderRank rank{0, node->Position().Z};
    SpriteRenderer* renderer = node->GetComponent<SpriteRenderer>();
    if (!renderer) renderer = node->GetComponentInChildren<SpriteRenderer>();
    if (renderer) rank.Order = renderer->SortingOrder();
    return rank;
}

// The inline tests first: most colliders are on inactive nodes (the cards not in play).
bool ColliderLive(const BoxCollider2D* collider, const Node* node) {
    return collider->Enabled() && node->ActiveInHierarchy() && !node->IsDestroying() &&
           !collider->IsDestroying();
}

// Whether a canvas hides the collider from presses: its node or a node above it holds one (a
// canvas placed on its node after it does not hide it). canvas: the kind index of canvases,
// looked up once per search.
bool ColliderUnderCanvas(const BoxCollider2D* collider, Node* node, uint16_t canvas) {
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        const Component* component = node->ComponentAt(i);
        if (component == collider) break;
        if (component->Kind().Index == canvas) return true;
    }
    for (Node* above = node->Parent(); above; above = above->Parent()) {
        for (size_t i = 0; i < above->ComponentCount(); ++i) {
            if (above->ComponentAt(i)->Kind().Index == canvas) return true;
        }
    }
    return false;
}

// Whether a node hangs in a scene of the engine (what TreePath checks), without the path.
bool InEngineScene(Engine& engine, const Node* node) {
    const Node* root = node;
    while (root->Parent()) root = root->Parent();
    const Scene* scene = root->GetScene();
    if (scene != &engine.ActiveScene() && scene != &engine.PersistentScene()) return false;
    return scene->IndexOfRoot(root) >= 0;
}

// Where a collider is in tree order: the scene (active first), the sibling index of every node
// from its root down, then its place among its node's components. False when it hangs in no
// scene of the engine.
bool TreePath(Engine& engine, const BoxCollider2D* collider, std::vector<int>& out) {
    const Node* node = collider->GetNode();
    if (!engine::TreePath(engine, node, out)) return false;
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        if (node->ComponentAt(i) == collider) out.push_back(static_cast<int>(i));
    }
    return true;
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : _engine(engine) {}

InputSystem::~InputSystem() {
    if (_keyed) --Input::_keyedSystems;
    if (_mouseInside) --Input::_mousedSystems;
}

bool InputSystem::ReadsKeys(const Component* reader) const {
    for (auto it = _keyCaptures.rbegin(); it != _keyCaptures.rend(); ++it) {
        if (const Component* owner = it->Get(); owner && !owner->IsDestroying()) return owner == reader;
    }
    return true;
}

void InputSystem::CaptureKeys(Component* owner) {
    // Owners gone since their capture leave the list here, so it never grows with them.
    std::erase_if(_keyCaptures,
                  [owner](const Ref<Component>& capture) { return !capture || capture == owner; });
    _keyCaptures.emplace_back(owner);
}

void InputSystem::ReleaseKeys(const Component* owner) {
    std::erase_if(_keyCaptures,
                  [owner](const Ref<Component>& capture) { return !capture || capture == owner; });
}

void InputSystem::Push(const PointerInput& input) {
    Queued queued;
    queued.Pointer = input;
    _queue.push_back(queued);
}

void InputSystem::Push(const KeyInput& input) {
    Queued queued;
    queued.IsKey = true;
    queued.KeyEvent = input;
    _queue.push_back(queued);
}

bool InputSystem::PointerHeld() const {
    for (const Pointer& pointer : _pointers) {
        if (pointer.Held) return true;
    }
    return false;
}

InputSystem::Pointer& InputSystem::PointerFor(int id) {
    for (Pointer& pointer : _pointers) {
        if (pointer.Id == id) return pointer;
    }
    Pointer& pointer = _pointers.emplace_back();
    pointer.Id = id;
    return pointer;
}

void InputSystem::DispatchQueued() {
    // Nothing queued after a frame that left no key edge and no touch (so no pointer is held):
    // this frame's state is the same, and only the hover may change under a still mouse.
    if (_queue.empty() && _quiet) {
        UpdateHover();
        return;
    }
    _down.fill(false);
    _up.fill(false);
    _touches.clear();
    for (Pointer& pointer : _pointers) pointer.MovedThisFrame = false;
    bool keyEdges = false;

    _dispatching.clear();
    _dispatching.swap(_queue);
    for (const Queued& queued : _dispatching) {
        if (queued.IsKey) {
            keyEdges = true;
            const size_t index = Index(queued.KeyEvent.Code);
            if (queued.KeyEvent.Down) {
                if (!_held[index]) _down[index] = true;
                _held[index] = true;
            } else {
                _held[index] = false;
                _up[index] = true;
            }
        } else {
            HandlePointer(queued.Pointer);
        }
    }
    _dispatching.clear();
    UpdateHover();
    // Held pointers that did not move this frame are reported as stationary touches.
    for (const Pointer& pointer : _pointers) {
        if (pointer.Held && !pointer.MovedThisFrame) {
            _touches.push_back(Touch{pointer.Id, TouchPhase::Stationary, pointer.Position});
        }
    }
    _quiet = !keyEdges && _touches.empty();
    // The eight flags of a key array read as one word.
    const auto any = [](const std::array<bool, KEY_COUNT>& keys) {
        uint64_t flags = 0;
        static_assert(sizeof(keys) == sizeof(flags));
        std::memcpy(&flags, keys.data(), sizeof(flags));
        return flags != 0;
    };
    const bool keyed = any(_down) || any(_held) || any(_up);
    if (keyed != _keyed) Input::_keyedSystems += keyed ? 1 : -1;
    _keyed = keyed;
}

void InputSystem::SetMouseInside(bool inside) {
    if (inside != _mouseInside) Input::_mousedSystems += inside ? 1 : -1;
    _mouseInside = inside;
}

void InputSystem::HandlePointer(const PointerInput& input) {
    // Window pixels (y down) to viewport pixels (y up).
    const Rect viewport = Screen::Viewport();
    const Vector2 screen{input.WindowPosition.X - viewport.X,
                         viewport.Y + viewport.Height - input.WindowPosition.Y};
    if (input.Action == PointerAction::Scroll) {
        Scroll(screen, input.ScrollDelta);
        return;
    }
    if (input.Action == PointerAction::Leave) {
        SetMouseInside(false);
        return;
    }
    // A mouse announces itself by moving without a press; from then on it is over the window
    // wherever it presses, moves or hovers, until it leaves. A touch never hovers, so a touch
    // screen (and the headless backend's presses) costs no hover look-up.
    if (input.Action == PointerAction::Hover) {
        SetMouseInside(true);
        _mousePosition = screen;
        _lastPosition = screen;
        return;
    }
    if (input.PointerId == 0 && _mouseInside) _mousePosition = screen;
    Pointer& pointer = PointerFor(input.PointerId);
    const Vector2 delta = screen - pointer.Position;
    pointer.Position = screen;
    pointer.MovedThisFrame = true;
    _lastPosition = screen;
    switch (input.Action) {
        case PointerAction::Down:
            if (pointer.Held) PointerUp(pointer, true);  // a lost release
            _touches.push_back(Touch{pointer.Id, TouchPhase::Began, screen});
            PointerDown(pointer);
            break;
        case PointerAction::Move:
            _touches.push_back(Touch{pointer.Id, TouchPhase::Moved, screen});
            if (pointer.Held) PointerMove(pointer, delta);
            break;
        case PointerAction::Up:
            _touches.push_back(Touch{pointer.Id, TouchPhase::Ended, screen});
            if (pointer.Held) PointerUp(pointer, false);
            break;
        case PointerAction::Cancel:
            _touches.push_back(Touch{pointer.Id, TouchPhase::Canceled, screen});
            if (pointer.Held) PointerUp(pointer, true);
            break;
        case PointerAction::Scroll:
        case PointerAction::Hover:
        case PointerAction::Leave:
            break;  // handled above
    }
}

void InputSystem::UpdateHover() {
    // Looked up on every frame while the mouse is over the window, not only when it moves: the
    // world moves under a still pointer (cards fly, a popup comes over them). Nothing is looked up
    // without a mouse (headless runs, touch screens).
    if (!_mouseInside && !_hovered) return;
    BoxCollider2D* target = nullptr;
    if (_mouseInside && !UiHit(_mousePosition)) {
        if (Camera* camera = Camera::Main())
            target = ColliderAt(camera->ScreenToWorld(Vector3(_mousePosition)).XY());
    }
    BoxCollider2D* previous = _hovered.Get();
    if (previous == target) return;
    _hovered = target;
    if (previous) {
        previous->_hovered = false;
        previous->OnPointerExit.Raise();
    }
    // The exit handler may have destroyed or disabled the new target.
    if (target && _hovered.Get() == target && !target->IsDestroying()) {
        target->_hovered = true;
        target->OnPointerEnter.Raise();
    }
}

void InputSystem::Scroll(Vector2 screen, Vector2 delta) {
    Node* hit = UiHit(screen);
    IScrollHandler* handler = nullptr;
    if (!hit || !FindHandler(hit, handler)) return;
    PointerEvent event;
    event.Position = screen;
    event.HitNode = hit;
    event.ScrollDelta = delta;
    handler->OnScroll(event);
}

Node* InputSystem::UiHit(Vector2 screen) {
    // The hit list follows every change to the UI, those a handler of an earlier event of this
    // step made included (a popup opened or hidden). Nothing is laid out here: the layout step
    // before input placed everything, so a press hits what was drawn.
    return _engine.Renderer().Ui().HitAt(_engine, Canvas::ScreenToCanvas(screen));
}

PointerEvent InputSystem::MakeEvent(const Pointer& pointer, Vector2 delta, Node* hit) const {
    PointerEvent event;
    event.PointerId = pointer.Id;
    event.Position = pointer.Position;
    event.Delta = delta;
    event.PressPosition = pointer.PressPosition;
    event.PressedNode = pointer.PressHit;
    event.DraggedNode = pointer.Dragging ? pointer.DragNode : Ref<Node>{};
    event.HitNode = hit;
    return event;
}

void InputSystem::PointerDown(Pointer& pointer) {
    pointer.Held = true;
    pointer.Dragging = false;
    pointer.PressPosition = pointer.Position;
    pointer.PressHit.Reset();
    pointer.ClickNode.Reset();
    pointer.DragNode.Reset();

    // UI first: it is drawn over the world.
    if (Node* hit = UiHit(pointer.Position)) {
        pointer.PressHit = hit;
        IPointerClickHandler* click = nullptr;
        pointer.ClickNode = FindHandler(hit, click);
        IDragHandler* drag = nullptr;
        Node* dragNode = FindHandler(hit, drag);
        if (!dragNode) {
            IBeginDragHandler* begin = nullptr;
            dragNode = FindHandler(hit, begin);
        }
        pointer.DragNode = dragNode;
        IPointerDownHandler* down = nullptr;
        if (FindHandler(hit, down)) down->OnPointerDown(MakeEvent(pointer, {}, hit));
        return;
    }

    // Then the world: only the topmost collider under the pointer is pressed.
    Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector3 world = camera->ScreenToWorld(Vector3(pointer.Position));
    if (BoxCollider2D* collider = ColliderAt(world.XY())) collider->OnPress.Raise();
}

BoxCollider2D* InputSystem::ColliderAt(Vector2 world) const {
    // The registered colliders in any order: the winner is the highest sorting order, then the
    // nearest depth, and only an exact tie needs the tree order (the later one is drawn later).
    // Most presses find a single collider under the point, so the first one found is ranked only
    // when a second one contends with it.
    BoxCollider2D* best = nullptr;
    bool bestRanked = false;
    ColliderRank bestRank;
    const uint16_t canvas = KindIndex<Canvas>();
    for (BoxCollider2D* collider : _engine.Lifecycle().Listed<BoxCollider2D>()) {
        Node* node = collider->GetNode();
        // The point test first: few colliders lie under the point, and the canvas test walks up.
        if (!ColliderLive(collider, node) || !collider->OverlapPoint(world)) continue;
        if (ColliderUnderCanvas(collider, node, canvas)) continue;
        if (!best) {
            if (!InEngineScene(_engine, node)) continue;
            best = collider;
            continue;
        }
        if (!TreePath(_engine, collider, _path)) continue;
        if (!bestRanked) {
            bestRank = RankOf(best->GetNode());
            TreePath(_engine, best, _bestPath);
            bestRanked = true;
        }
        const ColliderRank rank = RankOf(node);
        const bool wins =
            rank.Order > bestRank.Order ||
            (rank.Order == bestRank.Order &&
             (rank.Depth < bestRank.Depth || (rank.Depth == bestRank.Depth && _path > _bestPath)));
        if (wins) {
            best = collider;
            bestRank = rank;
            _bestPath.swap(_path);
        }
    }
    return best;
}

void InputSystem::PointerMove(Pointer& pointer, Vector2 delta) {
    Node* dragNode = pointer.DragNode.Get();
    if (!dragNode || dragNode->IsDestroying()) return;
    if (!pointer.Dragging) {
        if (Vector2::Distance(pointer.Position, pointer.PressPosition) < DRAG_THRESHOLD) return;
        pointer.Dragging = true;
        if (auto* begin = HandlerOn<IBeginDragHandler>(dragNode))
            begin->OnBeginDrag(MakeEvent(pointer, delta, nullptr));
    }
    dragNode = pointer.DragNode.Get();
    if (auto* drag = HandlerOn<IDragHandler>(dragNode)) drag->OnDrag(MakeEvent(pointer, delta, nullptr));
}

void InputSystem::PointerUp(Pointer& pointer, bool cancelled) {
    pointer.Held = false;
    const bool dragged = pointer.Dragging;
    // The element under the release, looked up afresh: a drag may have switched hits off on the
    // dragged element so that the drop target beneath it is found. A press that reached no UI
    // element (a world press) and no drag reads no hit, so none is looked up.
    const bool readsHit = !cancelled && (dragged || pointer.PressHit || pointer.ClickNode);
    Node* hit = readsHit ? UiHit(pointer.Position) : nullptr;
    if (dragged) {
        if (hit) {
            IDropHandler* drop = nullptr;
            if (FindHandler(hit, drop)) drop->OnDrop(MakeEvent(pointer, {}, hit));
        }
        if (auto* end = HandlerOn<IEndDragHandler>(pointer.DragNode.Get()))
            end->OnEndDrag(MakeEvent(pointer, {}, hit));
    }
    if (Node* pressed = pointer.PressHit.Get()) {
        IPointerUpHandler* up = nullptr;
        if (FindHandler(pressed, up)) up->OnPointerUp(MakeEvent(pointer, {}, hit));
    }
    if (!dragged && !cancelled && hit && pointer.ClickNode) {
        IPointerClickHandler* click = nullptr;
        Node* clickNode = FindHandler(hit, click);
        if (clickNode && pointer.ClickNode == clickNode) click->OnPointerClick(MakeEvent(pointer, {}, hit));
    }
    pointer.Dragging = false;
    pointer.PressHit.Reset();
    pointer.ClickNode.Reset();
    pointer.DragNode.Reset();
}

}  // namespace engine::detail
