// Recording audio device of the test backend; see TestAudioDevice.h.
#include "runtime/null/TestAudioDevice.h"

namespace Velmora::Runtime {

// Keeps a log of started clips beside the current state of the music voice. Starting music changes
// both, an effect only the log. Music is logged with the volume set at that moment, so a later
// SetMusicVolume leaves earlier entries unchanged.
void TestAudioDevice::PlayMusic(const AudioClip& clip, bool loop) {
    _started.push_back(Started{Kind::Music, clip.name, _musicVolume, loop});
    _musicClip = clip.name;
    _musicLoop = loop;
    _musicPlaying = true;
}

// Clears the clip name but leaves the loop flag and the log as they were.
void TestAudioDevice::StopMusic() {
    _musicPlaying = false;
    _musicClip.clear();
}

void TestAudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    _started.push_back(Started{Kind::Effect, clip.name, volume, false});
}

std::vector<std::string> TestAudioDevice::Effects() const {
    std::vector<std::string> names;
    for (const Started& s : _started) {
        if (s.kind == Kind::Effect) names.push_back(s.clip);
    }
    return names;
}

std::vector<std::string> TestAudioDevice::MusicTracks() const {
    std::vector<std::string> names;
    for (const Started& s : _started) {
        if (s.kind == Kind::Music) names.push_back(s.clip);
    }
    return names;
}

}  // namespace Velmora::Runtime
