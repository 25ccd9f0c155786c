// Text entry; see InputField.h.
#include "runtime/widgets/InputField.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/input/Input.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "util/Utf.h"

namespace Velmora::Runtime {

namespace {

// Runs one-line text entry around a single shared reference to the field that has the focus.
// Activating a field ends the editing of the previous one, takes that reference and asks for text
// input; deactivating gives both back. While focused, Update gathers the typed characters and keys
// into a copy of the text. Typed and assigned text alike goes through Change, which cuts it to the
// limit, refreshes the labels and raises the signal.
Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have the top bits 10: 0xA9 masks to 0x80 and matches, while the
    // lead byte 0xC3 masks to 0xC0 and does not.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePoints(std::string_view text) {
    return static_cast<int>(Util::Utf::CodePointCount(text));
}

// The text cut after `limit` code points (0: not cut).
std::string Limit(std::string text, int limit) {
    if (limit <= 0) return text;
    // The cut is counted in code points but made at a byte offset, so no character is split: "aéb"
    // with limit 2 keeps 3 bytes.
    std::size_t pos = 0;
    for (int seen = 0; seen < limit && pos < text.size(); ++seen) {
        Util::Utf::NextCodePoint(text, pos);
    }
    text.resize(pos);
    return text;
}

// Typed text without control characters: a field holds one line.
std::string Printable(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes above 0x7F pass, as they belong to multi-byte characters; tabs and line breaks are
        // dropped.
        if (byte >= 0x20 && byte != 0x7F) out.push_back(c);
    }
    return out;
}

// Takes the trailing continuation bytes first, then the lead byte, so "é" (C3 A9) goes as a whole.
// Empty text stays empty.
void RemoveLastCodePoint(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

InputField* InputField::Create(std::string name, GameObject* parent, std::string placeholder,
                               float fontSize) {
    Image* background = Image::Create(std::move(name), parent);
    if (!background) return nullptr;
    GameObject* object = background->GetGameObject();
    auto inset = [](Text* label) {
        RectTransform& rect = label->GetRectTransform();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // With the anchors on the parent's corners the delta is what the label lacks in size: a
        // 300 x 60 background gives a 280 x 52 label.
        rect.SetSizeDelta({-20.0f, -8.0f});
        label->SetVerticalAlignment(TextVerticalAlign::Middle);
        label->SetWrap(false);
        label->SetRich(false);
        label->SetRaycastTarget(false);
    };
    Text* hint = Text::Create("Placeholder", object, std::move(placeholder), fontSize);
    inset(hint);
    hint->SetColor(Color::Rgba8(140, 140, 140));
    Text* text = Text::Create("Text", object, {}, fontSize);
    inset(text);
    text->SetColor(Color::Rgba8(30, 30, 30));
    InputField* field = object->AddComponent<InputField>();
    field->SetTargetGraphic(background);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    // The copied pointers name the original's labels; without the remap the clone would write its
    // text there.
    map.Remap(_textComponent);
    map.Remap(_placeholder);
}

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    // Running the present text through Change applies a lower limit at once: "hello" with limit 3
    // becomes "hel" and is notified.
    Change(_text, true);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    Refresh();
}

void InputField::SetText(std::string text) {
    Change(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Change(std::move(text), false);
}

void InputField::Change(std::string text, bool notify) {
    text = Limit(std::move(text), _characterLimit);
    // Compared after the cut, so text that differs only beyond the limit counts as unchanged.
    // Update calls this on every focused frame, and this return keeps it from raising the signal
    // each time.
    if (text == _text) return;
    _text = std::move(text);
    // The text and labels are up to date before listeners run, so a listener that reads the field
    // sees the new value.
    Refresh();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::Refresh() {
    if (_textComponent) _textComponent->SetText(_text);
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractableNow()) return;
    // The other field ends first: its onEndEdit runs before this one is focused, and its request
    // to stop text input comes before the new request below.
    if (InputField* other = Focused(); other && other != this) other->DeactivateInputField();
    _focused = true;
    FocusedField() = this;
    Input::Main().SetTextInputWanted(true);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the signal, so a listener that deactivates the field again returns early and
    // onEndEdit is raised once per editing.
    _focused = false;
    if (Focused() == this) {
        FocusedField().Reset();
        Input::Main().SetTextInputWanted(false);
    }
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    (void)event;
    ActivateInputField();
}

void InputField::OnDisable() {
    // A field disabled in mid-edit still reports its text and gives up the text input.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!_focused) return;
    const Input& input = Input::Main();
    std::string text = _text;
    if (!input.TextInput().empty()) {
        // Whole characters only: what does not fit the limit is dropped.
        std::string typed = Printable(input.TextInput());
        if (_characterLimit > 0) {
            // Only the room left is filled: limit 10 with 8 characters held takes "ab" from "abc".
            // At no room Limit gets 0 and passes the text whole, and the cut in Change removes the
            // excess.
            typed = Limit(std::move(typed), std::max(0, _characterLimit - CodePoints(text)));
        }
        text += typed;
    }
    if (input.GetKeyDown(KeyCode::Backspace)) RemoveLastCodePoint(text);
    Change(std::move(text), true);
    // Checked after Change, so onEndEdit carries the characters typed in this same frame.
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
    }
}

Rect InputField::CaretRect(IRenderDevice& device) {
    if (!_textComponent || !_textComponent->GetGameObject()) return {};
    const Rect box = _textComponent->GetRectTransform().ScreenRect();
    const TextStyle style = _textComponent->Style();
    // Capped at the box width, so the caret of an overlong text stays at the box's edge.
    const float width = std::min(device.MeasureText(_text, style, 0.0f).width, box.w);
    const float height = style.size * 1.1f;
    float x = box.x + width;
    // Half the free space plus the text width: a box at x 100, 200 wide, with text 60 wide gives
    // 230, the end of text spanning 170 to 230.
    if (style.align == TextAlign::Center) x = box.x + (box.w + width) * 0.5f;
    if (style.align == TextAlign::Right) x = box.x + box.w;
    float y = box.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) y = box.y + (box.h - height) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) y = box.y + box.h - height;
    return Rect{x + 1.0f, y, 2.0f, height};
}

}  // namespace Velmora::Runtime
