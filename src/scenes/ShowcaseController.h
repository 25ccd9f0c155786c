// The showcase's behaviour: fills the gauge and runs the timer ring for the first seconds,
// pops the three stars one after another, turns taps on the board into a picked tile (a ray
// against the "board" layer, then the nearest uncovered tile), puts the picked picture into
// the tray, and answers the buttons, the switch and the text field in the status line.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/input/Input.h"
#include "runtime/resources/AudioClip.h"

namespace Velmora::Runtime {
class Animator;
class AudioSource;
class Camera;
class Image;
class SpriteRenderer;
class Text;
}  // namespace Velmora::Runtime

namespace Mosslight::Scenes {

struct ShowcaseTile {
    int x = 0;
    int y = 0;
    int z = 0;
    int picture = 1;
    bool covered = false;
    Velmora::Runtime::GameObject* object = nullptr;
    Velmora::Runtime::Animator* animator = nullptr;
};

struct ShowcaseSlot {
    Velmora::Runtime::Image* face = nullptr;
    Velmora::Runtime::Image* icon = nullptr;
};

class ShowcaseController final
    : public Velmora::Runtime::Cloneable<ShowcaseController, Velmora::Runtime::Behaviour> {
public:
    static constexpr float GAUGE_SECONDS = 1.5f;
    static constexpr float GAUGE_END = 0.8f;
    static constexpr float RING_END = 0.65f;

    // Set by the scene builder.
    Velmora::Runtime::Camera* camera = nullptr;
    std::vector<ShowcaseTile> tiles;
    float tileHalfWidth = 0.4f;  // world units: the forgiving box around a touch
    float tileHalfHeight = 0.6f;
    std::vector<ShowcaseSlot> slots;
    std::vector<Velmora::Runtime::Animator*> stars;
    Velmora::Runtime::Image* gauge = nullptr;
    Velmora::Runtime::Image* ring = nullptr;
    Velmora::Runtime::Text* status = nullptr;
    Velmora::Runtime::AudioSource* music = nullptr;
    Velmora::Runtime::AudioSource* effects = nullptr;

    // The answers to the widgets.
    void PlayButtonSound();
    void ShakeSelected();
    void SetMusic(bool on);
    void NameTyped(const std::string& text);
    void NameEntered(const std::string& text);

    // The tile a tap at `point` picks, or null.
    [[nodiscard]] ShowcaseTile* TileAt(Velmora::Runtime::ScreenPoint point);
    void Pick(ShowcaseTile& tile);
    // Shows `picture` in the next tray slot.
    void PutInTray(int picture);
    [[nodiscard]] const ShowcaseTile* Selected() const { return _selected; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetStatus(std::string text);
    void Play(const Velmora::Runtime::AudioClipHandle& clip);

    float _elapsed = 0.0f;
    int _starsShown = 0;
    int _nextSlot = 0;
    ShowcaseTile* _selected = nullptr;
    Velmora::Runtime::AudioClipHandle _buttonClip;
    Velmora::Runtime::AudioClipHandle _pickClip;
};

}  // namespace Mosslight::Scenes
