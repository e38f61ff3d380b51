// Shared by the controls tests: a headless engine with a canvas, buttons placed on it, and
// presses at canvas positions dispatched by the next frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backends/headless/Headless.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace controls_test {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() { CanvasNode = engine::Canvas::Create("Canvas")->GetNode(); }

    // A UI node of the given canvas rectangle under parent (the canvas when null).
    engine::Node* UiNode(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                         engine::Node* parent = nullptr) {
        engine::Node* node = (parent ? parent : CanvasNode)->CreateChild(name);
        node->AddComponent<engine::Image>();
        node->Rect()->Place(at, size);
        return node;
    }
    engine::Button* MakeButton(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                               engine::Node* parent = nullptr) {
        return UiNode(name, at, size, parent)->AddComponent<engine::Button>();
    }
    // Builds a control on the canvas as a scene would: its creation hooks run once the whole of
    // it exists, so the fields the builder fills are set by then.
    template <class T>
    T* Build(const std::string& name, std::function<T*(engine::Node*)> build) {
        return engine::Template<T>(name, std::move(build)).Instantiate(CanvasNode);
    }
    // A press and release at a canvas position, dispatched by one frame.
    void Press(engine::Vector2 at) {
        App.PressScreen(engine::Canvas::CanvasToScreen(at));
        App.Step();
    }

    std::vector<std::string> Log;
    engine::Headless App;
    engine::Node* CanvasNode = nullptr;
};

}  // namespace controls_test
