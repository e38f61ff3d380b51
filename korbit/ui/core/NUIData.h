// The base of every view and popup data record. A record is made by the caller of a show
// request, kept by the element until the next request replaces it, and handed back in every
// callback, so the caller reads what the user chose from its own record.
//
// A record's answers are multicast events bound to their owners: an owner that is gone is never
// called, and several parties may listen to one answer.
//   record->OnConfirmOk.Subscribe(this, &Game::OnExitGameOK);
#pragma once

#include <memory>

#include "engine/events/Event.h"

namespace korbit::ui::core {

struct NUIData {
    virtual ~NUIData() = default;
};

// The answer of a popup: raised with the record itself.
template <class Record>
using NUIResultEvent = engine::Event<const std::shared_ptr<Record>&>;

// Subscribes owner's handler when both are given; records are made with their answers, and an
// answer left out (a null handler) is simply not listened to.
template <class Event, class T, class Method>
void BindResult(Event& event, T* owner, Method method) {
    if (owner && method) event.Subscribe(owner, method);
}

}  // namespace korbit::ui::core
