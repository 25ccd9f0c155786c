// Buttons; see Button.h.
#include "runtime/widgets/Button.h"

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Velmora::Runtime {

// Builds a button's image and label and turns pointer events into its signals. Presses and
// releases go to Selectable first and then raise their signal, while a click passes through Click,
// which raises it only if the button is interactable at that moment. The label is an ordinary
// child object, which GetLabel finds again by searching.
GameObject* Button::CreateObject(std::string name, GameObject* parent, std::string_view spriteName,
                                 std::string label) {
    Image* image = Image::Create(std::move(name), parent, spriteName);
    if (!image) return nullptr;
    GameObject* object = image->GetGameObject();
    if (!label.empty()) {
        Text* text = Text::Create("Label", object, std::move(label));
        RectTransform& rect = text->GetRectTransform();
        // Anchors on opposite corners with no size delta make the label cover the image whatever
        // its size.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        text->SetAlignment(TextAlign::Center);
        text->SetVerticalAlignment(TextVerticalAlign::Middle);
        // Keeps the label from taking pointer hits in place of the image under it.
        text->SetRaycastTarget(false);
    }
    return object;
}

void Button::ShowStateOnImage() {
    SetTargetGraphic(GetImage());
}

Image* Button::GetImage() const {
    return GetGameObject() ? GetGameObject()->GetComponent<Image>() : nullptr;
}

Text* Button::GetLabel() const {
    if (!GetGameObject()) return nullptr;
    // Looks at direct children only; the first one with a Text wins.
    for (std::size_t i = 0; i < GetGameObject()->ChildCount(); ++i) {
        if (auto* text = GetGameObject()->Child(i)->GetComponent<Text>()) return text;
    }
    return nullptr;
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent& event) {
    (void)event;
    Click();
}

void Button::Click() {
    if (IsInteractableNow()) onClick.Invoke();
}

}  // namespace Velmora::Runtime
