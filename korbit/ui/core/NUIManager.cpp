#include "korbit/ui/core/NUIManager.h"

#include "engine/templates/Template.h"

#include <cxxabi.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace korbit::ui::core {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string NUIManager::ClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The class's own name, without its namespaces.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

const NUIRegisterData* NUIManager::GetRegisterData(std::string_view name) const {
    for (const NUIRegisterData& registerData : RegisterDataList) {
        if (EqualsIgnoringCase(registerData.Name(), name)) return &registerData;
    }
    return nullptr;
}

NUI* NUIManager::GetRegisteredUI(std::string_view name) {
    const NUIRegisterData* found = GetRegisterData(name);
    if (!found) return nullptr;
    const size_t index = static_cast<size_t>(found - RegisterDataList.data());
    Realize(index);
    return RegisterDataList[index].NUI.Get();
}

NUI* NUIManager::GetMadeUI(std::string_view name) const {
    const NUIRegisterData* found = GetRegisterData(name);
    return found && !found->Build ? found->NUI.Get() : nullptr;
}

void NUIManager::Realize(size_t index) {
    if (!RegisterDataList[index].Build) return;
    // Taken first: what the builder does cannot make it run twice.
    const std::function<NUI*()> build = std::move(RegisterDataList[index].Build);
    RegisterDataList[index].Build = nullptr;
    NUI* element = nullptr;
    {
        // Creation hooks run once the whole element exists, as they do for a scene.
        engine::detail::CreationBatch batch;
        element = build();
    }
    // Found again by index: the builder or its hooks may have registered more (the list moves).
    RegisterDataList[index].NUI = element;
    if (!element) return;
    // Before the first element registered after it that shares its parent, so the drawing order
    // is the registration order, as when every element is made with the scene.
    engine::Node* node = element->GetNode();
    for (size_t i = index + 1; i < RegisterDataList.size(); ++i) {
        const NUI* later = RegisterDataList[i].NUI.Get();
        engine::Node* laterNode = later ? later->GetNode() : nullptr;
        if (!laterNode || laterNode->Parent() != node->Parent()) continue;
        int at = laterNode->SiblingIndex();
        if (node->SiblingIndex() < at) --at;
        node->SetSiblingIndex(at);
        return;
    }
}

bool NUIManager::IsOpen(const NUI* element) const {
    return std::any_of(_openUIList.begin(), _openUIList.end(),
                       [element](const engine::Ref<NUI>& open) { return open.Get() == element; });
}

void NUIManager::OnStart() {
    if (engine::Canvas* canvas = Canvas.Get()) {
        _canvasRectTransform = canvas->GetNode()->Rect();
        if (_canvasRectTransform) _canvasSizeDelta = _canvasRectTransform->Size();
    }
    Init();
}

void NUIManager::Init() {
    // Copy the names first: a show request may add copies to the scene while we walk.
    std::vector<std::string> names;
    for (const NUIRegisterData& registerData : RegisterDataList) {
        if (registerData.ShowOnStart) names.push_back(registerData.Name());
    }
    for (const std::string& name : names) ShowRequest(name, nullptr);
}

NUI* NUIManager::ShowRequest(std::string_view name, std::shared_ptr<NUIData> data) {
    const NUIRegisterData* found = GetRegisterData(name);
    if (!found) return nullptr;
    const size_t index = static_cast<size_t>(found - RegisterDataList.data());
    Realize(index);
    const NUIRegisterData registerData = RegisterDataList[index];
    NUI* element = CreateUI(registerData);
    if (!element) return nullptr;
    element->SetRegisterData(registerData);
    if (engine::Node* parent = registerData.Parent.Get()) element->SetParent(parent);
    element->SetData(std::move(data));
    OnShowRequest(element);
    return element;
}

NUI* NUIManager::CreateUI(const NUIRegisterData& registerData) {
    if (registerData.CreationMode == UICreationMode::Template) {
        return registerData.UITemplate.Instantiate(registerData.Parent.Get());
    }
    return registerData.NUI.Get();
}

void NUIManager::ShowAccept(NUI* element) {
    element->Show();
    _openUIList.emplace_back(element);
}

void NUIManager::HideAccept(NUI* element) {
    const auto it = std::find_if(_openUIList.begin(), _openUIList.end(),
                                 [element](const engine::Ref<NUI>& open) { return open.Get() == element; });
    if (it != _openUIList.end()) _openUIList.erase(it);
    element->Hide();
    if (element->RegisterData().CreationMode == UICreationMode::Template) element->GetNode()->Destroy();
}

}  // namespace korbit::ui::core
