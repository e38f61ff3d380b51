/*
 * Formats integers through the application and empties scene nodes.
 */
#include "korbit/util/NExtensions.h"

#include "engine/app/Application.h"
#include "engine/scene/Node.h"

std::string NExtensions::ToFormat(int value) {
    return engine::Application::FormatInteger(value);
}

engine::Node* NExtensions::Clear(engine::Node* node) {
    if (!node) return node;
    // Children go at the end of the frame, so the indices hold during the loop.
    for (size_t i = 0; i < node->ChildCount(); ++i) node->Child(i)->Destroy();
    return node;
}
