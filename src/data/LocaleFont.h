// Marks a label whose font follows the player's language: while active it holds the font of
// LocaleFontAssets::currentFont() and takes each new one a refresh hands out.
//
// The runtime's labels draw with one chain of faces for every label (Noto Sans, then Nanum
// Gothic for Korean and what Noto lacks, then the symbol faces), chosen per character, so each
// language the game ships already shows in a face that has its letters. Text has no font
// setting of its own yet: the font chosen here is kept (Font()) for the day it has.
#pragma once

#include "data/LocaleFontAssets.h"
#include "runtime/Behaviour.h"
#include "runtime/Text.h"

namespace Velmora::Statics {

class LocaleFont final : public Runtime::Cloneable<LocaleFont, Runtime::Behaviour> {
public:
    LocaleFont() = default;
    // A copy listens for itself once active, and finds its own label.
    LocaleFont(const LocaleFont& other);

    // The font the label was last given.
    [[nodiscard]] const FontAsset& Font() const { return _font; }
    // The label on this object, found on first use; null when there is none.
    [[nodiscard]] Runtime::Text* Label();

    void OnCloned(const Runtime::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefresh(const FontAsset& font);

    Runtime::Text* _text = nullptr;
    FontAsset _font;
    int _listener = 0;
    bool _warned = false;
};

}  // namespace Velmora::Statics
