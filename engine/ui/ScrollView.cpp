#include "engine/ui/ScrollView.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this speed (canvas units per second) a glide ends.
constexpr float STOP_SPEED = 1.0f;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                            {std::max(a.Max().X, b.Max().X), std::max(a.Max().Y, b.Max().Y)});
}

}  // namespace

void ScrollView::Awake() {
    if (!GetNode()->GetComponent<RectMask>()) GetNode()->AddComponent<RectMask>();
}

Vector2 ScrollView::Offset() const {
    const Node* content = Content.Get();
    return content ? content->LocalPosition().XY() : Vector2{};
}

Rect ScrollView::OffsetRange() const {
    const Node* content = Content.Get();
    const Vector2 offset = Offset();
    if (!content || !content->Rect()) return {offset.X, offset.Y, 0, 0};
    // The content's extent in its own space: its rectangle and its laid-out children's.
    Rect extent = content->Rect()->LocalRect();
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        const Node* child = content->Child(i);
        if (!child->ActiveSelf() || child->IsDestroying() || !child->Rect()) continue;
        Rect r = child->Rect()->LocalRect();
        r.X += child->LocalPosition().X;
        r.Y += child->LocalPosition().Y;
        extent = Union(extent, r);
    }
    const Rect area = GetNode()->Rect()->LocalRect();
    // Along x the content's left edge may not pass the area's left, nor its right edge the
    // area's right; along y the same for the top and the bottom.
    float minX = area.Max().X - extent.Max().X;
    const float maxX = area.X - extent.X;
    if (minX > maxX) minX = maxX;  // narrower than the area: rests at the left
    const float minY = area.Max().Y - extent.Max().Y;
    float maxY = area.Y - extent.Y;
    if (maxY < minY) maxY = minY;  // shorter than the area: rests at the top
    Rect range = Rect::FromMinMax({minX, minY}, {maxX, maxY});
    if (!Horizontal) range.X = offset.X, range.Width = 0;
    if (!Vertical) range.Y = offset.Y, range.Height = 0;
    return range;
}

Vector2 ScrollView::Clamp(Vector2 offset) const {
    const Rect range = OffsetRange();
    return {std::clamp(offset.X, range.X, range.Max().X), std::clamp(offset.Y, range.Y, range.Max().Y)};
}

void ScrollView::SetOffset(Vector2 offset) {
    Node* content = Content.Get();
    if (!content) return;
    const Vector2 clamped = Clamp(offset);
    const Vector3 now = content->LocalPosition();
    if (clamped.X != now.X || clamped.Y != now.Y) content->SetLocalPosition({clamped.X, clamped.Y, now.Z});
}

void ScrollView::MoveBy(Vector2 delta) {
    if (!Horizontal) delta.X = 0;
    if (!Vertical) delta.Y = 0;
    SetOffset(Offset() + delta);
}

void ScrollView::TrackDragSpeed() {
    // The speed of the last frames of the drag, what a release glides on with.
    const float dt = Time::DeltaTime();
    if (dt > 0) _velocity = Vector2::Lerp(_velocity, _dragMoved * (1.0f / dt), 0.8f);
    _dragMoved = {};
}

void ScrollView::Update() {
    if (!Content) return;
    const float dt = Time::DeltaTime();
    if (_dragging) {
        TrackDragSpeed();
        return;
    }
    if (_velocity.X == 0 && _velocity.Y == 0) {
        SetOffset(Offset());  // content that changed size stays within the ends
        return;
    }
    const Vector2 before = Offset();
    const Vector2 wanted = before + _velocity * dt;
    SetOffset(wanted);
    const Vector2 after = Offset();
    // Stopped at an end: that axis glides no further.
    if (after.X != wanted.X) _velocity.X = 0;
    if (after.Y != wanted.Y) _velocity.Y = 0;
    _velocity = _velocity * std::pow(DecelerationRate, dt);
    if (std::abs(_velocity.X) < STOP_SPEED) _velocity.X = 0;
    if (std::abs(_velocity.Y) < STOP_SPEED) _velocity.Y = 0;
    if (_velocity.X != 0 || _velocity.Y != 0) Time::RequestFrame();
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    (void)event;
    _velocity = {};  // a touch catches a gliding list
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    (void)event;
    _dragging = true;
    _velocity = {};
    _dragMoved = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Vector2 before = Offset();
    MoveBy(event.Delta * (1.0f / Canvas::ScaleFactor()));
    _dragMoved = _dragMoved + (Offset() - before);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    (void)event;
    _dragging = false;
    // The moves of this frame count too; a release alone is no stationary frame.
    if (_dragMoved.X != 0 || _dragMoved.Y != 0) TrackDragSpeed();
    if (!Inertia) _velocity = {};
    if (_velocity.X != 0 || _velocity.Y != 0) Time::RequestFrame();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    _velocity = {};
    // The wheel turned towards the user shows what lies further down (the content moves up);
    // a row with no column to scroll takes that turn as a move to the right.
    const Vector2 turn = event.ScrollDelta * WheelStep;
    Vector2 delta{-turn.X, -turn.Y};
    if (Horizontal && !Vertical) delta.X += turn.Y;
    MoveBy(delta);
}

}  // namespace engine
