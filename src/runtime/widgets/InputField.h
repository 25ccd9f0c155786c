// A one-line text entry: a click gives it the focus (and asks the platform for text input,
// the on-screen keyboard on phones); typed text is added up to the character limit,
// Backspace takes the last character away, Return (or a press anywhere else, or Escape)
// ends the editing. onValueChanged tells every change, onEndEdit the text when editing
// ends. Its placeholder shows while it is empty. The level editor's file name and type
// count fields are these.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/widgets/Selectable.h"

namespace Velmora::Runtime {

class Text;

class InputField final : public Cloneable<InputField, Selectable> {
public:
    // A new widget object under `parent`: a plain background, a label for the text and a
    // grey placeholder label.
    static InputField* Create(std::string name, GameObject* parent, std::string placeholder = {},
                              float fontSize = 28.0f);

    [[nodiscard]] const std::string& GetText() const { return _text; }
    // Replaces the text (cut to the limit); onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    // Most characters (code points) the text may hold; 0 for no limit.
    [[nodiscard]] int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    // The label that shows the text, and the graphic shown while it is empty.
    [[nodiscard]] Text* TextComponent() const { return _textComponent; }
    void SetTextComponent(Text* text);
    [[nodiscard]] Graphic* Placeholder() const { return _placeholder; }
    void SetPlaceholder(Graphic* placeholder);

    [[nodiscard]] bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the editing (onEndEdit) when it had the focus.
    void DeactivateInputField();
    // The field that has the focus, or null.
    [[nodiscard]] static InputField* Focused();

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override { DeactivateInputField(); }

    // Where the caret shows while editing (screen units), measured with `device`.
    [[nodiscard]] Rect CaretRect(IRenderDevice& device);

protected:
    void Update() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Refresh();
    void Change(std::string text, bool notify);

    std::string _text;
    int _characterLimit = 0;
    Text* _textComponent = nullptr;
    Graphic* _placeholder = nullptr;
    bool _focused = false;
};

}  // namespace Velmora::Runtime
