// Marks a label whose font follows the player's language: while active it holds the font of
// LocaleFontAssets::currentFont(), takes each new one a refresh hands out, and puts its file
// on the label (Text::SetFont). The label writes with that face first; characters it lacks,
// or every character when no file of the font is on this machine, come from the renderer's
// own chain (Noto Sans, then Nanum Gothic, then the symbol faces).
#pragma once

#include "data/locale/LocaleFontAssets.h"
#include "runtime/core/Behaviour.h"
#include "runtime/widgets/Text.h"

namespace Velmora::Statics {

class LocaleFont final : public Runtime::Cloneable<LocaleFont, Runtime::Behaviour> {
public:
    LocaleFont() = default;
    // A copy listens for itself once active, and finds its own label.
    LocaleFont(const LocaleFont& other);

    // The font the label was last given; its label writes with Font().File().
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
