// The board-only scene's stand-in for the game manager; see BoardPlay.h.
#include "scenes/BoardPlay.h"

#include "runtime/core/Log.h"
#include "runtime/input/Input.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"

namespace Mosslight::Scenes {

using Velmora::Core::SoundManager;
using Velmora::Runtime::Input;
using Velmora::Runtime::KeyCode;

void BoardPlay::Awake() {
    InGameController::Param::refreshUI = [] {};
    InGameController::Param::onPlayEnd = [this](bool cleared) { OnPlayEnd(cleared); };
    InGameController::Param::onMatch = nullptr;
    InGameController::Param::onMatchFail = nullptr;
    // Never paused.
    InGameController::Param::isPlaying = [] { return false; };
}

void BoardPlay::Start() {
    HideBanner();
    if (!_controller || !_controller->LoadData(_mapText, _typeCount)) {
        Velmora::Runtime::Log::Error("BoardPlay: the map could not be loaded");
        if (_bannerText) _bannerText->SetText("cannot load the map");
        if (_banner) _banner->SetActive(true);
        return;
    }
    SoundManager::PlayFX(ESound::SFX_Mission, 0.0f);
}

void BoardPlay::OnDestroy() {
    InGameController::Param::refreshUI = nullptr;
    InGameController::Param::onPlayEnd = nullptr;
    InGameController::Param::isPlaying = nullptr;
}

void BoardPlay::OnPlayEnd(bool cleared) {
    if (_bannerText) _bannerText->SetText(cleared ? "cleared" : "no moves");
    if (_banner) _banner->SetActive(true);
}

void BoardPlay::HideBanner() {
    if (_banner) _banner->SetActive(false);
}

std::string BoardPlay::BannerText() const {
    if (!_banner || !_banner->ActiveSelf() || !_bannerText) return {};
    return _bannerText->GetText();
}

void BoardPlay::Update() {
    if (!_controller) return;
    const Input& input = Input::Main();
    if (input.GetKeyDown(KeyCode::H) && _controller->ShowHint()) {
        SoundManager::PlayFX(ESound::SFX_ItemHint, 0.0f);
    }
    // A finished board has nothing a shuffle could help; asking the engine anyway would put
    // its refusal in the log as an error, for a key the player may well press.
    if (input.GetKeyDown(KeyCode::S) && BannerText().empty() && _controller->DoShuffle()) {
        SoundManager::PlayFX(ESound::SFX_ItemShuffle, 0.0f);
    }
    if (input.GetKeyDown(KeyCode::U) && _controller->Undo()) {
        SoundManager::PlayFX(ESound::SFX_ItemUndo, 0.0f);
        // An undo is how play goes on after "no moves".
        HideBanner();
    }
}

}  // namespace Mosslight::Scenes
