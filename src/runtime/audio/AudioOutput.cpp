// The installed audio device; see AudioOutput.h.
#include "runtime/audio/AudioOutput.h"

namespace Velmora::Runtime {

namespace {

IAudioDevice*& Installed() {
    static IAudioDevice* device = nullptr;
    return device;
}

}  // namespace

TestAudioDevice& AudioOutput::Silent() {
    static TestAudioDevice silent;
    return silent;
}

IAudioDevice& AudioOutput::Device() {
    IAudioDevice* device = Installed();
    return device != nullptr ? *device : Silent();
}

void AudioOutput::SetDevice(IAudioDevice* device) {
    Installed() = device;
}

}  // namespace Velmora::Runtime
