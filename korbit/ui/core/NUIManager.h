// The registry of one kind of user-interface element (views or popups) and the list of those
// that are open, in the order they were shown (the last is on top). Elements are found by their
// registration name, ignoring letter case.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "korbit/core/NBehaviour.h"
#include "korbit/ui/core/NUI.h"

namespace korbit::ui::core {

class NUIManager : public korbit::core::NBehaviour {
public:
    std::vector<NUIRegisterData> RegisterDataList;
    engine::Ref<engine::Canvas> Canvas;

    // The first registration with that name (letter case ignored), or null.
    const NUIRegisterData* GetRegisterData(std::string_view name) const;
    // The registered element itself (never a copy) registered under name, or null. One made
    // when first asked for is made now.
    NUI* GetRegisteredUI(std::string_view name);
    // The same element if it has been made already; null while it waits to be made when first
    // asked for (such an element has never been shown). Never makes it.
    NUI* GetMadeUI(std::string_view name) const;
    // The registered element of class T (never a copy): the one registered under the class's
    // name, e.g. "ConfirmPopup" for ConfirmPopup; null if there is none or it is of another class.
    template <class T>
    T* GetUI() {
        return dynamic_cast<T*>(GetRegisteredUI(ClassName(typeid(T))));
    }
    // A class's name without its namespaces.
    static std::string ClassName(const std::type_info& type);

    size_t GetWaitingCount() const { return _waitingUIList.size(); }
    size_t GetOpenCount() const { return _openUIList.size(); }
    const std::vector<engine::Ref<NUI>>& OpenUIList() const { return _openUIList; }
    bool IsOpen(const NUI* element) const;

protected:
    void OnStart() override;
    virtual void OnShowRequest(NUI* element) = 0;
    virtual void OnHideRequest(NUI* element) = 0;

    // Null when the name is not registered: nothing is shown then.
    NUI* ShowRequest(std::string_view name, std::shared_ptr<NUIData> data);
    void HideRequest(NUI* element) { OnHideRequest(element); }
    NUI* CreateUI(const NUIRegisterData& registerData);
    void ShowAccept(NUI* element);
    void HideAccept(NUI* element);

    engine::Vector2 CanvasSizeDelta() const { return _canvasSizeDelta; }

private:
    void Init();
    // Makes an element registered to be made when first asked for, in registration order among
    // its siblings. By index: making it may register more elements, which moves the list.
    void Realize(size_t index);

    std::vector<engine::Ref<NUI>> _waitingUIList;
    std::vector<engine::Ref<NUI>> _openUIList;
    engine::Ref<engine::RectTransform> _canvasRectTransform;
    engine::Vector2 _canvasSizeDelta{engine::Canvas::REFERENCE_WIDTH, engine::Canvas::REFERENCE_HEIGHT};
};

}  // namespace korbit::ui::core
