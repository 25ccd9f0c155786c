// A label's font by language.
#include "data/locale/LocaleFont.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace Velmora::Statics {

// Keeps a label's font in step with the language: enabling applies the current font and
// subscribes, each refresh stores the font and sets its file on the label, and disabling
// unsubscribes. The copy leaves out the listener number, which belongs to the original's
// subscription.
LocaleFont::LocaleFont(const LocaleFont& other) : Cloneable(other), _font(other._font) {}

void LocaleFont::OnCloned(const Runtime::CloneMap& map) {
    map.Remap(_text);
}

Runtime::Text* LocaleFont::Label() {
    // A failed search is not remembered, so a label added later is still found.
    if (_text == nullptr && GetGameObject() != nullptr) {
        _text = GetGameObject()->GetComponent<Runtime::Text>();
    }
    return _text;
}

void LocaleFont::OnEnable() {
    // Refreshes sent while this was disabled were missed, so catch up first.
    OnRefresh(LocaleFontAssets::currentFont());
    _listener = LocaleFontAssets::refreshEvent().AddListener(
        [this](const FontAsset& font) { OnRefresh(font); });
}

void LocaleFont::OnDisable() {
    LocaleFontAssets::refreshEvent().RemoveListener(_listener);
    _listener = 0;
}

void LocaleFont::OnRefresh(const FontAsset& font) {
    _font = font;
    if (Runtime::Text* label = Label()) {
        label->SetFont(_font.File());
    } else if (!_warned) {
        Runtime::Log::Warning("LocaleFont on \"" + Name() + "\" has no label");
        _warned = true;
    }
}

}  // namespace Velmora::Statics
