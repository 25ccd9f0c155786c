// The fonts of a scene's labels, one per language the game writes in a script of its own:
// each scene that shows text has one LocaleFontAssets, and every marked label (LocaleFont)
// takes the font of the player's language from it. Latin languages use Noto Sans (DejaVu Sans
// where it is missing), Korean Nanum Gothic; Japanese and Chinese use Noto Sans CJK when the
// machine has it and Nanum Gothic otherwise, which carries the kana and the common Han
// characters (not every simplified form).
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Signal.h"

namespace Velmora::Statics {

// A font of the game's labels: its family name and the files that carry it, best first.
struct FontAsset {
    std::string name;
    std::vector<std::string> files;

    // The first of `files` that exists on this machine; empty when none does.
    [[nodiscard]] std::string File() const;
    bool operator==(const FontAsset&) const = default;

    [[nodiscard]] static FontAsset Latin();
    [[nodiscard]] static FontAsset Korean();
    [[nodiscard]] static FontAsset Japanese();
    [[nodiscard]] static FontAsset ChineseSimplified();
    [[nodiscard]] static FontAsset ChineseTraditional();
};

class LocaleFontAssets final : public Runtime::Cloneable<LocaleFontAssets, Runtime::Behaviour> {
public:
    LocaleFontAssets() = default;
    LocaleFontAssets(const LocaleFontAssets& other) = default;
    ~LocaleFontAssets() override;

    // Set when the scene is authored; the game's fonts until then.
    FontAsset m_En = FontAsset::Latin();
    FontAsset m_Ko = FontAsset::Korean();
    FontAsset m_Ja = FontAsset::Japanese();
    FontAsset m_Zh_Simp = FontAsset::ChineseSimplified();
    FontAsset m_Zh_Trad = FontAsset::ChineseTraditional();
    FontAsset m_Es = FontAsset::Latin();

    // The scene's font set in use: found in the loaded scenes on first need, forgotten when
    // it is destroyed. Null while no scene has one.
    [[nodiscard]] static LocaleFontAssets* singleton();
    // Every active LocaleFont listens here for a change of language.
    [[nodiscard]] static Runtime::Signal<const FontAsset&>& refreshEvent();

    // The font of the current language (User::Language) from singleton(): Japanese, Korean,
    // Spanish and the two Chinese scripts have their own; every other language uses m_En.
    // Without any LocaleFontAssets in the loaded scenes, the game's own font of that language.
    [[nodiscard]] static const FontAsset& currentFont();
    [[nodiscard]] const FontAsset& FontFor(int languageCode) const;
    // Hands currentFont() to every active LocaleFont.
    static void InvokeRefresh();

protected:
    void OnDestroy() override;
};

}  // namespace Velmora::Statics
