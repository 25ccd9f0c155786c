// Switches; see Toggle.h.
#include "runtime/widgets/Toggle.h"

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"

namespace Velmora::Runtime {

// Builds a box with a check mark on it and ties that mark's visibility to the on state. Setting
// the state and setting the graphic both end in ShowGraphic; only SetIsOn, which clicks also use,
// raises the signal, so Create sets the first state silently.
Toggle* Toggle::Create(std::string name, GameObject* parent, bool isOn, std::string_view boxSprite,
                       std::string_view checkSprite) {
    Image* box = Image::Create(std::move(name), parent, boxSprite);
    if (!box) return nullptr;
    Image* check = Image::Create("Checkmark", box->GetGameObject(), checkSprite);
    if (checkSprite.empty()) {
        RectTransform& rect = check->GetRectTransform();
        rect.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
        rect.SetSizeDelta({0.0f, 0.0f});
        check->SetColor(Color::Rgba8(40, 160, 70));
    }
    check->SetRaycastTarget(false);
    Toggle* toggle = box->GetGameObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(box);
    toggle->SetGraphic(check);
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    // Without this a copied toggle would go on switching the original's check mark.
    map.Remap(_graphic);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    // The state is stored before listeners run, so one that sets the same value again returns at
    // the check above.
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (_graphic) _graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    (void)event;
    if (IsInteractableNow()) SetIsOn(!_isOn);
}

}  // namespace Velmora::Runtime
