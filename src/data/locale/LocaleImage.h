// Swaps marked pictures for their language version (title logo, banners with words on them):
// for each target image a Korean, an English and a Japanese picture, any of which may be left
// empty to keep what the image shows. The LocaleImage that became active last is the one a
// Refresh() re-applies.
#pragma once

#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/widgets/Image.h"

namespace Velmora::Statics {

class LocaleImage final : public Runtime::Cloneable<LocaleImage, Runtime::Behaviour> {
public:
    LocaleImage() = default;
    LocaleImage(const LocaleImage& other) = default;
    ~LocaleImage() override;

    // Set when the scene is authored; the picture arrays run parallel to targets.
    std::vector<Runtime::Image*> targets;
    std::vector<Runtime::SpriteHandle> m_ko;
    std::vector<Runtime::SpriteHandle> m_en;
    std::vector<Runtime::SpriteHandle> m_ja;

    // The instance that became active last; null when it is gone.
    [[nodiscard]] static LocaleImage* _singletone();

    // Gives every target of _singletone() its picture for the current language (User::Language):
    // Japanese from m_ja, Korean from m_ko, every other language from m_en. An empty entry, or
    // one past the end of its array, leaves that target as it is.
    static void Refresh();

    void OnCloned(const Runtime::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Velmora::Statics
