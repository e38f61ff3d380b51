// Records the URLs the application opens instead of opening them, while it is alive; the
// previous opener comes back afterwards. Used by the headless backend and by tests.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace engine {

class UrlCapture {
public:
    UrlCapture();
    ~UrlCapture();
    UrlCapture(const UrlCapture&) = delete;
    UrlCapture& operator=(const UrlCapture&) = delete;

    const std::vector<std::string>& Urls() const { return _urls; }

private:
    std::vector<std::string> _urls;
    Application::UrlOpener _previous;
};

}  // namespace engine
