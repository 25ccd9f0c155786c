// A button: raises its click when the pointer that pressed it is released over it, its
// press and release as they happen. Screens bind every button to their OnButtonEvent with
// the button's id:
//
//     button->onClick.AddListener([this] { OnButtonEvent(static_cast<int>(BTN::Pause)); });
//
// A control that clicks on the press itself (FastButton) overrides OnPointerDown and calls
// Click() there, and OnPointerClick to do nothing.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "runtime/core/GameObject.h"
#include "runtime/core/Signal.h"
#include "runtime/widgets/Selectable.h"

namespace Velmora::Runtime {

class Image;
class Text;

class Button : public Cloneable<Button, Selectable> {
public:
    // A new widget object under `parent`: an image (the named sprite, or a plain rectangle)
    // with the button on it (or a kind of button, Create<FastButton>), and a centred label
    // child when `label` is not empty.
    template <class B = Button>
    requires std::derived_from<B, Button>
    static B* Create(std::string name, GameObject* parent, std::string_view spriteName = {},
                     std::string label = {}) {
        GameObject* object = CreateObject(std::move(name), parent, spriteName, std::move(label));
        if (!object) return nullptr;
        B* button = object->AddComponent<B>();
        button->ShowStateOnImage();
        return button;
    }

    Signal<> onClick;
    Signal<> onPress;
    Signal<> onRelease;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // The button's image and label as Create made them (null when absent).
    [[nodiscard]] Image* GetImage() const;
    [[nodiscard]] Text* GetLabel() const;

protected:
    // Raises the click (only while the button can be used).
    void Click();

private:
    // The image object of Create, with its label child.
    static GameObject* CreateObject(std::string name, GameObject* parent,
                                    std::string_view spriteName, std::string label);
    void ShowStateOnImage();
};

}  // namespace Velmora::Runtime
