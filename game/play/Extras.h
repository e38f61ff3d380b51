// A small scene component that opens a link in the user's browser, to be bound to a control.
// Only http and https addresses are opened; anything else is refused with a warning in the log.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Extras : public engine::Component {
public:
    void openLink(const std::string& link);
};
