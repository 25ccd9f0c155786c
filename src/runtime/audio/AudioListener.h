// The ears of the game: the sound player's object carries one, and every source is heard
// through it. Its master volume scales the music and every effect, and while it is paused
// no effect starts and the music is silent (the game's own pause menu leaves it alone; an
// application sent to the background uses it). One listener is enough: a second one is
// reported, and the volume and pause are shared by all, as there is one pair of ears.
//
//     soundObject->AddComponent<AudioListener>();
//     AudioListener::SetVolume(0.5f);
#pragma once

#include "runtime/core/Behaviour.h"

namespace Velmora::Runtime {

class AudioListener final : public Cloneable<AudioListener, Behaviour> {
public:
    // Master volume, 0 (silent) to 1 (full, the start).
    [[nodiscard]] static float Volume();
    static void SetVolume(float volume);
    [[nodiscard]] static bool Pause();
    static void SetPause(bool paused);
    // The listeners enabled now.
    [[nodiscard]] static int Count();

    // What a source at `volume` sounds at through the listener.
    [[nodiscard]] static float Heard(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::Runtime
