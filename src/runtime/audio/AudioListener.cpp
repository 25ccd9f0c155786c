// The listener's master volume and pause; see AudioListener.h.
#include "runtime/audio/AudioListener.h"

#include <algorithm>
#include <string>

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Log.h"

namespace Velmora::Runtime {

namespace {

// Main thread only, like every source.
float volume = 1.0f;
// Kept apart from the volume, so that resuming brings back the level that was set.
bool paused = false;
int enabled = 0;

}  // namespace

float AudioListener::Volume() {
    return volume;
}

void AudioListener::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AudioSource::RefreshVoice();
}

bool AudioListener::Pause() {
    return paused;
}

void AudioListener::SetPause(bool value) {
    paused = value;
    // Reaches the music voice only; an effect takes its level from Heard once, when it starts.
    AudioSource::RefreshVoice();
}

int AudioListener::Count() {
    return enabled;
}

float AudioListener::Heard(float sourceVolume) {
    // A source at 0.8 under a master volume of 0.5 is heard at 0.4.
    return paused ? 0.0f : std::clamp(sourceVolume * volume, 0.0f, 1.0f);
}

void AudioListener::OnEnable() {
    // Counted first, so the second listener is the first to be reported, with a total of 2.
    if (++enabled > 1) {
        Log::Warning("There are " + std::to_string(enabled) +
                     " audio listeners; the game needs only one");
    }
}

void AudioListener::OnDisable() {
    --enabled;
}

}  // namespace Velmora::Runtime
