// The scene's fonts per language.
#include "data/locale/LocaleFontAssets.h"

#include <filesystem>
#include <initializer_list>

#include "profile/User.h"
#include "runtime/core/World.h"

namespace Velmora::Statics {

namespace {

// Chooses the font for the player's language and announces it to the labels. currentFont() asks
// the LocaleFontAssets found in the current world, or falls back to a built-in set; both go
// through Pick, so the mapping from language to font lives in one place. InvokeRefresh() sends the
// result through the shared refreshEvent(). A FontAsset is just a name and candidate paths, and
// File() looks at the disk on every call. The remembered instance is a plain pointer that owns
// nothing, so it has to be cleared when that instance goes away.
constexpr const char* NOTO = "/usr/share/fonts/truetype/noto/";
constexpr const char* NOTO_CJK = "/usr/share/fonts/opentype/noto/";
constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* NANUM = "/usr/share/fonts/truetype/nanum/";

// Returns a reference to the pointer itself, so callers can set and clear it as well as read it.
LocaleFontAssets*& Singleton() {
    static LocaleFontAssets* current = nullptr;
    return current;
}

std::vector<std::string> Files(std::initializer_list<std::string> files) {
    return std::vector<std::string>(files);
}

// Japanese, Korean, Spanish and the two Chinese scripts have fonts of their own; every other
// language (German, Thai, Chinese without a script ...) writes with the English one.
const FontAsset& Pick(int languageCode, const FontAsset& en, const FontAsset& ko,
                      const FontAsset& ja, const FontAsset& zhSimp, const FontAsset& zhTrad,
                      const FontAsset& es) {
    // The result refers to one of the arguments, so callers pass members or statics, not
    // temporaries. The fonts share one type, so two swapped arguments would compile unnoticed.
    switch (languageCode) {
        case 22:
            return ja;
        case 23:
            return ko;
        case 34:
            return es;
        case 40:
            return zhSimp;
        case 41:
            return zhTrad;
        default:
            return en;
    }
}

// The game's own fonts, for labels shown while no scene has a LocaleFontAssets.
const FontAsset& GameFont(int languageCode) {
    // Static because the caller receives a reference to one of these after the function has
    // returned.
    static const FontAsset latin = FontAsset::Latin();
    static const FontAsset korean = FontAsset::Korean();
    static const FontAsset japanese = FontAsset::Japanese();
    static const FontAsset simplified = FontAsset::ChineseSimplified();
    static const FontAsset traditional = FontAsset::ChineseTraditional();
    // Latin is passed twice, the last time for Spanish, which matches the default of m_Es.
    return Pick(languageCode, latin, korean, japanese, simplified, traditional, latin);
}

}  // namespace

std::string FontAsset::File() const {
    std::error_code error;
    for (const std::string& file : files) {
        // With the error_code overload a path that cannot be examined counts as missing instead of
        // throwing, and the search moves on.
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

FontAsset FontAsset::Latin() {
    return {"Noto Sans", Files({std::string(NOTO) + "NotoSans-Regular.ttf",
                                std::string(DEJAVU) + "DejaVuSans.ttf"})};
}

FontAsset FontAsset::Korean() {
    return {"Nanum Gothic", Files({std::string(NANUM) + "NanumGothic.ttf",
                                   std::string(DEJAVU) + "DejaVuSans.ttf"})};
}

FontAsset FontAsset::Japanese() {
    return {"Noto Sans CJK JP", Files({std::string(NOTO_CJK) + "NotoSansCJK-Regular.ttc",
                                       std::string(NANUM) + "NanumGothic.ttf",
                                       std::string(DEJAVU) + "DejaVuSans.ttf"})};
}

FontAsset FontAsset::ChineseSimplified() {
    // The same file list as Japanese and Traditional Chinese, so File() gives one path for all
    // three and just the name tells them apart. Without the Noto collection it tries
    // NanumGothic.ttf, then DejaVuSans.ttf.
    return {"Noto Sans CJK SC", Files({std::string(NOTO_CJK) + "NotoSansCJK-Regular.ttc",
                                       std::string(NANUM) + "NanumGothic.ttf",
                                       std::string(DEJAVU) + "DejaVuSans.ttf"})};
}

FontAsset FontAsset::ChineseTraditional() {
    return {"Noto Sans CJK TC", Files({std::string(NOTO_CJK) + "NotoSansCJK-Regular.ttc",
                                       std::string(NANUM) + "NanumGothic.ttf",
                                       std::string(DEJAVU) + "DejaVuSans.ttf"})};
}

LocaleFontAssets* LocaleFontAssets::singleton() {
    LocaleFontAssets*& current = Singleton();
    if (current == nullptr) {
        // A miss is not remembered: with no world, or none of these objects in it, the next call
        // searches again.
        if (const Runtime::World* world = Runtime::World::Current()) {
            current = world->FindObjectOfType<LocaleFontAssets>();
        }
    }
    return current;
}

Runtime::Signal<const FontAsset&>& LocaleFontAssets::refreshEvent() {
    // Belongs to no instance, so labels can subscribe before a LocaleFontAssets exists and stay
    // subscribed when one is destroyed.
    static Runtime::Signal<const FontAsset&> event;
    return event;
}

const FontAsset& LocaleFontAssets::FontFor(int languageCode) const {
    // Keep this in the order of Pick's parameters. Code 22 gives m_Ja, while 15 has no case and
    // gives m_En.
    return Pick(languageCode, m_En, m_Ko, m_Ja, m_Zh_Simp, m_Zh_Trad, m_Es);
}

const FontAsset& LocaleFontAssets::currentFont() {
    const int language = Core::User::Language();
    // This reference points into the scene's object and dies with it; whoever keeps the font must
    // copy it, as LocaleFont does.
    if (const LocaleFontAssets* assets = singleton()) return assets->FontFor(language);
    return GameFont(language);
}

void LocaleFontAssets::InvokeRefresh() {
    // The language is read at this moment, so change it in the profile before calling.
    refreshEvent().Invoke(currentFont());
}

void LocaleFontAssets::OnDestroy() {
    // Just the remembered instance clears the pointer; singleton() then searches afresh instead of
    // returning a destroyed object.
    if (Singleton() == this) Singleton() = nullptr;
}

LocaleFontAssets::~LocaleFontAssets() {
    // Also for one that never woke (its scene unloaded while inactive).
    if (Singleton() == this) Singleton() = nullptr;
}

}  // namespace Velmora::Statics
