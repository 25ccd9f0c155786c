// The game's sound player; see SoundManager.h.
#include "sound/SoundManager.h"

#include "profile/User.h"
#include "runtime/audio/AudioListener.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/resources/Resources.h"
#include "sound/ESound.h"

namespace Velmora::Core {
namespace {

// Returns a reference to the pointer itself, so Init and OnDestroy can assign through it.
SoundManager*& Singleton() {
    static SoundManager* player = nullptr;
    return player;
}

}  // namespace

SoundManager* SoundManager::singleton() {
    return Singleton();
}

// Callers must still test for null after the warning. The operations that use Singleton() directly
// stay silent instead.
SoundManager* SoundManager::Required(const char* operation) {
    SoundManager* player = Singleton();
    if (player == nullptr) {
        Runtime::Log::Warning(std::string("SoundManager.") + operation + " before Init");
    }
    return player;
}

bool SoundManager::SoundOn() {
    return User::Sound();
}

// A second call does nothing while a player exists; once OnDestroy has cleared the pointer, a new
// player can be made.
void SoundManager::Init() {
    if (Singleton() != nullptr) return;
    Runtime::GameObject* object = Runtime::GameObject::Create(OBJECT_NAME);
    auto* player = object->AddComponent<SoundManager>();
    // Set before the SetMute call below, which finds the player through Singleton() and would do
    // nothing without it.
    Singleton() = player;
    // The player's object is the game's ears: every source is heard through its listener.
    object->AddComponent<Runtime::AudioListener>();
    player->_bgm = Runtime::GameObject::Create("BGM", object)->AddComponent<Runtime::AudioSource>();
    player->_fx = Runtime::GameObject::Create("SFX", object)->AddComponent<Runtime::AudioSource>();
    Runtime::DontDestroyOnLoad(object);
    if (!SoundOn()) SetMute();
}

// The comparison keeps the end of some other instance from clearing the pointer to the current
// player.
void SoundManager::OnDestroy() {
    if (Singleton() == this) Singleton() = nullptr;
}

// The cache key is the bare id, so `bgm` only chooses the folder on the first load. A failure is
// not stored, so the next request searches the resources again.
bool SoundManager::CheckClip(std::string_view id, bool bgm) {
    if (id.empty()) return false;
    if (_audioSet.find(id) != _audioSet.end()) return true;
    const std::string path = ESound::ResourcePath(id, bgm);
    // Looked for first, so a missing clip is reported here, once per request.
    Runtime::AudioClipHandle clip;
    if (Runtime::Resources::FindFile(path, {".ogg", ".wav"})) {
        clip = Runtime::Resources::LoadAudio(path);
    }
    if (!clip) {
        Runtime::Log::Info(NO_SOUND + path);
        return false;
    }
    _audioSet.emplace(std::string(id), std::move(clip));
    return true;
}

// A track that is already set returns before the unmuting at the end; the overload without
// arguments is the one that unmutes it.
void SoundManager::PlayBGM(std::string_view id) {
    SoundManager* player = Singleton();
    if (player == nullptr || !SoundOn()) return;
    if (player->prvPlayID && *player->prvPlayID == id) return;
    if (!player->CheckClip(id, true)) return;
    // Recorded only once the clip is known to exist: a missing track leaves the current music
    // playing and its id unchanged.
    player->prvPlayID = std::string(id);
    Runtime::AudioSource& music = *player->_bgm;
    music.SetClip(player->_audioSet.find(id)->second);
    music.SetLoop(true);
    music.Play();
    music.SetMute(false);
}

// Does not look at the sound switch, so the caller decides whether music may be heard.
void SoundManager::PlayBGM() {
    SoundManager* player = Required("PlayBGM");
    if (player == nullptr) return;
    player->_bgm->SetMute(false);
    player->_bgm->Play();
}

void SoundManager::StopBGM() {
    SoundManager* player = Required("StopBGM");
    if (player == nullptr) return;
    // Without this reset, a later PlayBGM with the same id would take the track as already set and
    // start nothing.
    player->prvPlayID.reset();
    player->_bgm->Stop();
    player->_bgm->SetClip(Runtime::AudioClipHandle());
}

void SoundManager::SetMute() {
    if (SoundManager* player = Singleton()) player->_bgm->SetMute(true);
}

void SoundManager::PlayFX(std::string_view id, float delay) {
    SoundManager* player = Singleton();
    if (player == nullptr || !SoundOn()) return;
    if (!player->CheckClip(id, false)) return;
    // CheckClip returned true, so the entry is present and the iterator can be dereferenced
    // unchecked.
    const Runtime::AudioClipHandle& clip = player->_audioSet.find(id)->second;
    if (delay <= 0.0f) {
        player->_fx->PlayOneShot(clip);
        return;
    }
    // The coroutine takes the source pointer and the clip handle by value, so its frame holds its
    // own copies during the wait.
    player->StartCoroutine(Co_PlayFX(player->_fx, clip, delay));
}

Runtime::Routine SoundManager::Co_PlayFX(Runtime::AudioSource* source,
                                         Runtime::AudioClipHandle clip, float delay) {
    co_await Runtime::WaitForSeconds(delay);
    // Asked for while sound was on: it plays even if the switch went off meanwhile.
    source->PlayOneShot(clip);
}

void SoundManager::StopFX() {
    SoundManager* player = Singleton();
    if (player == nullptr || !player->_fx->IsActiveAndEnabled()) return;
    player->_fx->Stop();
    // One-shots belong to no voice the source could stop; the effect source is the game's
    // only player of effects, so every effect still sounding is its own.
    Runtime::AudioOutput::Device().StopEffects();
}

// Compares clock readings for exact equality: two calls that both read 12.5 ask for one sound, and
// a call at 12.52 asks again. The time is stored even when PlayFX drops the request.
void SoundManager::PlayFX_BTN() {
    const float now = Runtime::Time::RealtimeSinceStartup();
    if (_prvBtnTm != now) PlayFX(SFX_button, 0.0f);
    _prvBtnTm = now;
}

// The value goes to the source as given. Nothing here clamps or remembers it, so a volume set
// before Init is lost.
void SoundManager::SetSfxVolume(float volume) {
    if (SoundManager* player = Required("SetSfxVolume")) player->_fx->SetVolume(volume);
}

void SoundManager::SetBgmVolume(float volume) {
    if (SoundManager* player = Required("SetBgmVolume")) player->_bgm->SetVolume(volume);
}

void SoundManager::SetBgmPitch(float pitch) {
    if (SoundManager* player = Required("SetBgmPitch")) player->_bgm->SetPitch(pitch);
}

}  // namespace Velmora::Core
