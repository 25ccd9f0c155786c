// The base of every screen of the game: the HUD, the coin counter, the title and every popup.
// A screen declares seven enumerations (IMG, BTN, TXT, RT, IF, GO, TMP, each ending in Max)
// and reaches its widgets only through them; the scene builder fills the tables and every
// button it hands over calls the screen's OnButtonEvent with the button's BTN value.
//
// How a screen is written (flow/ and flow/popups/ follow this):
//
//     class PopupFail : public Runtime::Cloneable<PopupFail, UI::Popup> {
//     public:
//         enum class BTN { Replay, Home, Max };
//         enum class TMP { Level, Max };
//         enum class IMG { Max }; enum class TXT { Max }; enum class RT { Max };
//         enum class IF { Max };  enum class GO { Max };
//         PopupFail() { SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>(); }
//         void OnButtonEvent(int id) override {
//             UIMono::OnButtonEvent(id);  // the click sound first
//             if (id == int(BTN::Replay)) ...
//         }
//         void Refresh() override { Tmp(TMP::Level)->SetText(...); }
//     };
//
// and how its builder (in scenes/) hands it the widgets:
//
//     auto* popup = object->AddComponent<PopupFail>();
//     popup->SetBtn(PopupFail::BTN::Replay, Button::Create("Replay", panel, "popup_button"));
//     popup->SetTmp(PopupFail::TMP::Level, Text::Create("Level", panel));
//     assert(popup->MissingWidgets().empty());
//
// The click sound is a hook (EVENT_SOUND_BUTTON) that the title sets once for the process.
// A screen that refuses a press (a guard) tests it before calling the base, so that the
// refused press makes no sound.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Component.h"

namespace Velmora::Runtime {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace Velmora::Runtime

namespace Velmora::UI {

// A screen's enumeration of one widget kind: values 0, 1, …, and Max, their number.
template <class E>
concept ScreenEnum = std::is_enum_v<E> && requires {
    E::Max;
};

class UIMono : public Runtime::Behaviour {
public:
    // The click sound of every button of every screen; may be unset.
    static inline std::function<void()> EVENT_SOUND_BUTTON;

    UIMono() = default;
    // A clone keeps the tables; OnCloned moves them onto the clone's own widgets.
    UIMono(const UIMono& other) = default;

    // A button of this screen was clicked: plays the click sound. Overrides call this first
    // and then act on the id; ids they do not know are ignored.
    virtual void OnButtonEvent(int buttonId);
    // Targets for input fields and toggles; nothing in the game answers them.
    virtual void OnInputFieldEnd(Runtime::InputField* inputField) { (void)inputField; }
    virtual void OnToggleEvent(Runtime::Toggle* toggle) { (void)toggle; }

    // Harmless targets for events that a layout wires but nothing needs.
    void NULL_Event_UIVisible() {}
    void NULL_Event_UISetWithInt(int value) { (void)value; }
    void NULL_Event_UISetWithInt2(int first, int second) { (void)first, (void)second; }
    void NULL_Event_ButtonClickWithIB(int type, bool bFlag) { (void)type, (void)bFlag; }
    void NULL_Event_UISetWithBool(bool value) { (void)value; }
    void NULL_Event_ButtonClickWithString(const std::string& text) { (void)text; }

    // --- Filling the tables (the scene builders) -------------------------------------------
    template <ScreenEnum E>
    void SetTmp(E id, Runtime::Text* label) {
        Put(m_Tmp, id, label);
    }
    template <ScreenEnum E>
    void SetTxt(E id, Runtime::Text* label) {
        Put(m_Txt, id, label);
    }
    template <ScreenEnum E>
    void SetImg(E id, Runtime::Image* image) {
        Put(m_Img, id, image);
    }
    // Also binds the button's click to OnButtonEvent(id).
    template <ScreenEnum E>
    void SetBtn(E id, Runtime::Button* button) {
        Put(m_Btn, id, button);
        Bind(button, static_cast<int>(id));
    }
    template <ScreenEnum E>
    void SetRt(E id, Runtime::RectTransform* rect) {
        Put(m_Rt, id, rect);
    }
    template <ScreenEnum E>
    void SetIf(E id, Runtime::InputField* field) {
        Put(m_If, id, field);
    }
    template <ScreenEnum E>
    void SetGo(E id, Runtime::GameObject* object) {
        Put(m_Go, id, object);
    }
    // The screen's own rectangle.
    void SetTransform(Runtime::RectTransform* rect) { m_Transform = rect; }

    // The table entries no widget was given for ("BTN 2", "TMP 0"); empty when complete.
    [[nodiscard]] std::vector<std::string> MissingWidgets() const;

protected:
    // Sizes the seven tables to the screen's enumerations (call in the constructor), so that
    // a missing widget shows in MissingWidgets.
    template <ScreenEnum IMG, ScreenEnum BTN, ScreenEnum TXT, ScreenEnum RT, ScreenEnum IF,
              ScreenEnum GO, ScreenEnum TMP>
    void SizeTables() {
        m_Img.resize(Count<IMG>());
        m_Btn.resize(Count<BTN>());
        m_Txt.resize(Count<TXT>());
        m_Rt.resize(Count<RT>());
        m_If.resize(Count<IF>());
        m_Go.resize(Count<GO>());
        m_Tmp.resize(Count<TMP>());
    }

    // --- The indexers: element `id` of the matching table (null when it was never given) ---
    template <ScreenEnum E>
    [[nodiscard]] Runtime::Text* Tmp(E id) const {
        return At(m_Tmp, id);
    }
    template <ScreenEnum E>
    [[nodiscard]] Runtime::Text* Txt(E id) const {
        return At(m_Txt, id);
    }
    template <ScreenEnum E>
    [[nodiscard]] Runtime::Image* Img(E id) const {
        return At(m_Img, id);
    }
    template <ScreenEnum E>
    [[nodiscard]] Runtime::Button* Btn(E id) const {
        return At(m_Btn, id);
    }
    template <ScreenEnum E>
    [[nodiscard]] Runtime::RectTransform* Rt(E id) const {
        return At(m_Rt, id);
    }
    template <ScreenEnum E>
    [[nodiscard]] Runtime::InputField* If(E id) const {
        return At(m_If, id);
    }
    template <ScreenEnum E>
    [[nodiscard]] Runtime::GameObject* Go(E id) const {
        return At(m_Go, id);
    }

    void OnCloned(const Runtime::CloneMap& map) override;

    std::vector<Runtime::Text*> m_Tmp;
    std::vector<Runtime::Text*> m_Txt;
    std::vector<Runtime::Image*> m_Img;
    std::vector<Runtime::Button*> m_Btn;
    std::vector<Runtime::RectTransform*> m_Rt;
    std::vector<Runtime::InputField*> m_If;
    std::vector<Runtime::GameObject*> m_Go;
    Runtime::RectTransform* m_Transform = nullptr;

private:
    template <ScreenEnum E>
    static constexpr std::size_t Count() {
        return static_cast<std::size_t>(E::Max);
    }
    template <class W, ScreenEnum E>
    static void Put(std::vector<W*>& table, E id, W* widget) {
        const auto index = static_cast<std::size_t>(id);
        if (index >= Count<E>()) return;  // Max is no widget
        if (table.size() < Count<E>()) table.resize(Count<E>());
        table[index] = widget;
    }
    template <class W, ScreenEnum E>
    static W* At(const std::vector<W*>& table, E id) {
        const auto index = static_cast<std::size_t>(id);
        return index < table.size() ? table[index] : nullptr;
    }
    // Calls OnButtonEvent(id) on a click of `button`, as long as this screen lives.
    void Bind(Runtime::Button* button, int id);
};

}  // namespace Velmora::UI
