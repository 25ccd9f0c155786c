// The title screen; see Title.h.
#include "flow/Title.h"

#include <memory>

#include "profile/User.h"
#include "runtime/core/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Text.h"
#include "services/App.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"
#include "ui/PopupManager.h"
#include "util/TextFormat.h"

using Velmora::Core::SoundManager;
using Velmora::Core::User;
using Velmora::Runtime::SceneManager;

// Sets up the sounds, shows the saved stage and sound setting, and hands over to the in-game
// scene. Play and Enter both pass through OnButtonEvent, which sets _inLoading and starts the
// loading routine. The sound buttons change User first and then call Refresh, which redraws from
// User.
void Title::Start() {
    SoundManager::Init();
    SoundManager::PlayBGM(ESound::BGM_Title);
    // The hooks are static and the lambdas capture nothing, so they stay valid after the title is
    // unloaded.
    UIMono::EVENT_SOUND_BUTTON = [] { SoundManager::PlayFX(ESound::SFX_Button, 0.0f); };
    Velmora::UI::PopupManager::EVENT_SOUND_OPEN = [] {
        SoundManager::PlayFX(ESound::SFX_PopupOpen, 0.0f);
    };
    Velmora::UI::PopupManager::EVENT_SOUND_CLOSE = [] {
        SoundManager::PlayFX(ESound::SFX_PopupClose, 0.0f);
    };
}

void Title::OnEnable() {
    Refresh();
}

void Title::OnDisable() {
    User::Save();
}

void Title::Refresh() {
    // The stored stage counts from 0, so a stored 4 reads Lv.5.
    Tmp(TMP::Level)->SetText(Velmora::Util::Format("Lv.{0}", User::Stage() + 1));
    const bool on = User::Sound();
    // The button shown tells the present state, and pressing it switches to the other.
    Btn(BTN::SoundOn)->GetGameObject()->SetActive(on);
    Btn(BTN::SoundOff)->GetGameObject()->SetActive(!on);
}

void Title::OnButtonEvent(int buttonId) {
    UIMono::OnButtonEvent(buttonId);
    switch (static_cast<BTN>(buttonId)) {
        case BTN::Play:
            // The flag is not cleared again, so one title object starts one load at most.
            if (_inLoading) return;
            _inLoading = true;
            LoadIngame();
            break;
        case BTN::SoundOn:
            User::SetSound(false);
            SoundManager::StopBGM();
            Refresh();
            break;
        case BTN::SoundOff:
            User::SetSound(true);
            SoundManager::PlayBGM(ESound::BGM_Title);
            Refresh();
            break;
        default:
            break;
    }
}

void Title::Update() {
    // Enter plays, as the play button does.
    if (!_inLoading &&
        Velmora::Runtime::Input::Main().GetKeyDown(Velmora::Runtime::KeyCode::Return)) {
        OnButtonEvent(static_cast<int>(BTN::Play));
    }
}

void Title::LoadIngame() {
    // The routine is static and touches no member, so it can go on once the title object is gone.
    Velmora::Core::App::RunRoutine(Co_LoadIngame());
}

Velmora::Runtime::Routine Title::Co_LoadIngame() {
    if (Velmora::Runtime::Scene* title = SceneManager::GetSceneByName(TITLE_SCENE)) {
        // Loading takes several frames while the title is still on screen, so its input is shut
        // off first.
        Velmora::Runtime::EventSystem::SetSceneInputEnabled(*title, false);
    }
    // The routine and the completion callback share ownership of the flag, so it lives as long as
    // either needs it.
    auto waiting = std::make_shared<bool>(true);
    const auto load =
        SceneManager::LoadSceneAsync(INGAME_SCENE, Velmora::Runtime::LoadSceneMode::Additive);
    if (!load) co_return;
    load->OnCompleted([waiting] { *waiting = false; });
    while (*waiting) co_await Velmora::Runtime::NextFrame();
    // The game is the active scene from now on: its retry reloads it by that name.
    if (Velmora::Runtime::Scene* game = SceneManager::GetSceneByName(INGAME_SCENE)) {
        SceneManager::SetActiveScene(game);
    }
    // The title goes last, once the game scene has loaded and been made active.
    SceneManager::UnloadSceneAsync(TITLE_SCENE);
}
