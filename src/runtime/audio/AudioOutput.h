// The audio device the game's sound sources play through. The running backend installs the
// mixer; until then (tools, tests that install nothing) a silent device stands in, so a
// sound asked for never crashes.
#pragma once

#include "runtime/audio/AudioDevice.h"

namespace Velmora::Runtime {

class AudioOutput {
public:
    [[nodiscard]] static IAudioDevice& Device();
    // Null puts the silent stand-in back. The device must outlive its installation.
    static void SetDevice(IAudioDevice* device);
};

}  // namespace Velmora::Runtime
