// The showcase's behaviour: fills the gauge and runs the timer ring for the first seconds,
// pops the three stars one after another, loads its level into the game's board and stands
// in for the game manager there (the board takes the taps; the status line tells what the
// board reported), and answers the buttons, the switch and the text field in the status
// line.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/input/Input.h"
#include "runtime/resources/AudioClip.h"

class InGameController;

namespace Velmora::Runtime {
class Animator;
class AudioSource;
class Image;
class Text;
}  // namespace Velmora::Runtime

namespace Mosslight::Scenes {

class ShowcaseController final
    : public Velmora::Runtime::Cloneable<ShowcaseController, Velmora::Runtime::Behaviour> {
public:
    static constexpr float GAUGE_SECONDS = 1.5f;
    static constexpr float GAUGE_END = 0.8f;
    static constexpr float RING_END = 0.65f;

    // Set by the scene builder.
    InGameController* board = nullptr;
    std::string mapText;
    int typeCount = 0;
    std::vector<Velmora::Runtime::Animator*> stars;
    Velmora::Runtime::Image* gauge = nullptr;
    Velmora::Runtime::Image* ring = nullptr;
    Velmora::Runtime::Text* status = nullptr;
    Velmora::Runtime::AudioSource* music = nullptr;
    Velmora::Runtime::AudioSource* effects = nullptr;

    // The answers to the widgets.
    void PlayButtonSound();
    void ShowHint();
    void SetMusic(bool on);
    void NameTyped(const std::string& text);
    void NameEntered(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetStatus(std::string text);
    void Play(const Velmora::Runtime::AudioClipHandle& clip);
    // What the board told: a redraw (tiles left, tray), or the end of play.
    void BoardRedrawn();
    void PlayEnded(bool cleared);

    float _elapsed = 0.0f;
    int _starsShown = 0;
    int _leftShown = -1;
    int _trayShown = -1;
    Velmora::Runtime::AudioClipHandle _buttonClip;
};

}  // namespace Mosslight::Scenes
