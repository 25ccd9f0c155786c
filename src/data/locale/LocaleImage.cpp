// Pictures by language.
#include "data/locale/LocaleImage.h"

#include "profile/User.h"

namespace Velmora::Statics {

namespace {

// Shows language versions of pictures on a list of target images. Enabling an instance records it
// in this shared slot and refreshes; the static Refresh() works on the recorded instance alone.
// Disabling leaves the slot as it is, and destruction empties it.
LocaleImage*& Last() {
    static LocaleImage* last = nullptr;
    return last;
}

constexpr int JAPANESE = 22;
constexpr int KOREAN = 23;

}  // namespace

LocaleImage::~LocaleImage() {
    // An older instance going away must not clear the slot of the one that replaced it.
    if (Last() == this) Last() = nullptr;
}

LocaleImage* LocaleImage::_singletone() {
    return Last();
}

void LocaleImage::OnEnable() {
    // Must come before Refresh(), which reads the slot and not this object.
    Last() = this;
    Refresh();
}

void LocaleImage::OnDestroy() {
    if (Last() == this) Last() = nullptr;
}

void LocaleImage::OnCloned(const Runtime::CloneMap& map) {
    // The defaulted copy constructor copies the target pointers unchanged, so they are remapped
    // here.
    map.Remap(targets);
}

void LocaleImage::Refresh() {
    const LocaleImage* current = Last();
    if (current == nullptr) return;
    const int language = Core::User::Language();
    const std::vector<Runtime::SpriteHandle>& pictures = language == JAPANESE ? current->m_ja
                                                         : language == KOREAN ? current->m_ko
                                                                              : current->m_en;
    for (std::size_t i = 0; i < current->targets.size(); ++i) {
        Runtime::Image* target = current->targets[i];
        if (target == nullptr || i >= pictures.size() || !pictures[i]) continue;
        target->SetSprite(pictures[i]);
    }
}

}  // namespace Velmora::Statics
