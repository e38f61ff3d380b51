// One user-interface element (a view or a popup): a node of the canvas with its children, the
// registration it was shown from, the data record of its last show request and whether it is
// shown. Subclasses fill their widgets in OnSetData.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "korbit/core/NBehaviour.h"
#include "korbit/ui/core/NUIData.h"
#include "korbit/ui/core/NUIRegisterData.h"

namespace korbit::ui::core {

class NUI : public korbit::core::NBehaviour {
public:
    const NUIRegisterData& RegisterData() const { return _registerData; }
    const std::shared_ptr<NUIData>& Data() const { return _data; }
    bool Visible() const { return _visible; }

    void Show();
    void ShowComplete() { OnShowComplete(); }
    void Hide();
    void SetRegisterData(const NUIRegisterData& registerData) { _registerData = registerData; }
    void SetData(std::shared_ptr<NUIData> data);
    // Attaches the element under parent keeping its local placement.
    void SetParent(engine::Node* parent);
    void SetVisible(bool visible);

protected:
    virtual void OnShow() {}
    virtual void OnShowComplete() {}
    virtual void OnHide() {}
    virtual void OnSetData(const std::shared_ptr<NUIData>& data) { (void)data; }

private:
    NUIRegisterData _registerData;
    std::shared_ptr<NUIData> _data;
    bool _visible = false;
};

}  // namespace korbit::ui::core
