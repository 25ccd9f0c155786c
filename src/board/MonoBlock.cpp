// The widget tile; see MonoBlock.h.
#include "board/MonoBlock.h"

namespace Mosslight::InGame {

namespace {
// Fills and toggles the five widgets of a tile through two small helpers that skip a null widget,
// so a tile with fewer parts takes the same calls. Setting sprites and setting visibility are kept
// apart: neither call does the other's work.
void Assign(Velmora::Runtime::Image* image, Velmora::Runtime::SpriteHandle sprite) {
    if (image) image->SetSprite(std::move(sprite));
}
void Show(Velmora::Runtime::Graphic* graphic, std::optional<bool> on) {
    if (graphic && on) graphic->SetEnabled(*on);
}
}  // namespace

void MonoBlock::SetSprite(Velmora::Runtime::SpriteHandle bg, Velmora::Runtime::SpriteHandle select,
                          Velmora::Runtime::SpriteHandle icon, Velmora::Runtime::SpriteHandle fx,
                          const std::optional<std::string>& txText) {
    Assign(_bg, std::move(bg));
    Assign(_select, std::move(select));
    Assign(_icon, std::move(icon));
    Assign(_fx, std::move(fx));
    if (txText && _fxText) _fxText->SetText(*txText);
}

void MonoBlock::SetVisible(std::optional<bool> bg, std::optional<bool> select,
                           std::optional<bool> icon, std::optional<bool> fx,
                           std::optional<bool> fxTxt) {
    Show(_bg, bg);
    Show(_select, select);
    Show(_icon, icon);
    Show(_fx, fx);
    Show(_fxText, fxTxt);
}

void MonoBlock::HideAll() {
    // The label gets nullopt, not false, so it keeps its state while the four images are disabled.
    SetVisible(false, false, false, false, std::nullopt);
}

void MonoBlock::OnCloned(const Velmora::Runtime::CloneMap& map) {
    Behaviour::OnCloned(map);
    // Each widget pointer of the class needs its line here, so that a clone drives its own
    // widgets.
    map.Remap(_fxText);
    map.Remap(_bg);
    map.Remap(_select);
    map.Remap(_icon);
    map.Remap(_fx);
}

}  // namespace Mosslight::InGame
