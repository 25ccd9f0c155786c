// The tray slot; see DeckPae.h.
#include "board/DeckPae.h"

DeckPae::DeckPae() {
    RegisterMethod("ShowFx", &DeckPae::ShowFx);
}

void DeckPae::SetSprite(Velmora::Runtime::SpriteHandle bg, Velmora::Runtime::SpriteHandle icn) {
    if (_bg) {
        _bg->SetEnabled(bg != nullptr);
        _bg->SetSprite(std::move(bg));
    }
    if (_icn) {
        _icn->SetEnabled(icn != nullptr);
        _icn->SetSprite(std::move(icn));
        _icn->SetNativeSize();
    }
    // Stopped, not only switched off: a sparkle still running when the tray closes up (a
    // slow frame) would otherwise draw its next frame over the slot and leave it there.
    StopFx();
}

void DeckPae::ShowFx() {
    if (!_ani) return;
    _ani->SetEnabled(true);
    _ani->Play(false, nullptr);
}

void DeckPae::StopFx() {
    if (_fx) _fx->SetEnabled(false);
    if (_ani) {
        _ani->SetEnabled(false);
        _ani->Stop();
    }
}

void DeckPae::OnCloned(const Velmora::Runtime::CloneMap& map) {
    Behaviour::OnCloned(map);
    map.Remap(_bg);
    map.Remap(_icn);
    map.Remap(_fx);
    map.Remap(_ani);
}
