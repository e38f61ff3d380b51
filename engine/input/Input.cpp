/*
 * Answers input queries by forwarding them to the input system of the current engine, looked up
 * afresh on each call. A key counts only when its state matches and the reader passes the capture
 * check. With no current engine, queries give false, zero or a default value, and capture requests
 * do nothing.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {
// Const, so the queries can't change input state; capturing and releasing fetch the engine
// themselves.
const detail::InputSystem* System() {
    Engine* engine = Engine::Current();
    return engine ? &engine->InputSystem() : nullptr;
}
}  // namespace

// The key's state first: it is almost always up, and the capture walk is the dearer test.
bool Input::KeyDown(Key key, const Component* reader) {
    const auto* input = System();
    return input && input->KeyDown(key) && input->ReadsKeys(reader);
}

bool Input::KeyHeld(Key key, const Component* reader) {
    const auto* input = System();
    return input && input->KeyHeld(key) && input->ReadsKeys(reader);
}

bool Input::KeyUp(Key key, const Component* reader) {
    const auto* input = System();
    return input && input->KeyUp(key) && input->ReadsKeys(reader);
}

void Input::CaptureKeys(Component* owner) {
    Engine* engine = Engine::Current();
    if (engine && owner) engine->InputSystem().CaptureKeys(owner);
}

void Input::ReleaseKeys(const Component* owner) {
    Engine* engine = Engine::Current();
    if (engine && owner) engine->InputSystem().ReleaseKeys(owner);
}

size_t Input::TouchCount() {
    const auto* input = System();
    return input ? input->Touches().size() : 0;
}

Touch Input::GetTouch(size_t index) {
    const auto* input = System();
    // With two touches, index 2 gives a default Touch. Its phase reads Began, so compare the index
    // with TouchCount first.
    if (!input || index >= input->Touches().size()) return {};
    return input->Touches()[index];
}

Vector2 Input::PointerPosition() {
    const auto* input = System();
    return input ? input->PointerPosition() : Vector2{};
}

bool Input::MouseInsideSystem() {
    const auto* input = System();
    return input && input->MouseInside();
}

bool Input::PointerHeld() {
    const auto* input = System();
    return input && input->PointerHeld();
}

}  // namespace engine
