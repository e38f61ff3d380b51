/*
 * Swaps in a URL opener that stores each address and returns true; it captures this, so the
 * destructor must put the old one back.
 */
#include "engine/app/UrlCapture.h"

namespace engine {

UrlCapture::UrlCapture() {
    _previous = Application::SetUrlOpener([this](const std::string& url) {
        _urls.push_back(url);
        return true;
    });
}

UrlCapture::~UrlCapture() {
    Application::SetUrlOpener(std::move(_previous));
}

}  // namespace engine
