// The game playing itself, as a player would, through the real screens and input: it taps
// Play on the title, closes each popup with its main button (Play after a win, the undo at
// the no-match notice while undos are left), watches the gift's ad to its end, and on the
// board taps the tile the engine's hint names, without spending a hint item. Every tap is a
// touch fed into the game's input, so the screens' guards, the board's picking and every
// sound run as for a player. After the given number of won stages it ends the run at the
// next stage's mission notice; a stage lost, or a run that stops moving, ends it as failed.
// A demo, and a soak test of the whole flow.
#pragma once

#include <string>

#include "runtime/input/Input.h"

namespace Velmora::Runtime {
class Button;
}

namespace Mosslight::InGame {

class AutoPlayer {
public:
    // Frames between two taps, so that each answer (a popup opening, a tile flying) shows.
    static constexpr int TAP_GAP_FRAMES = 8;
    // A run with nothing to tap for this long (a minute at 60 frames) has got stuck.
    static constexpr int STUCK_FRAMES = 60 * 60;
    static constexpr long long FINGER = 7;

    // `stages`: how many stages to win (0: none, the autoplay is off).
    explicit AutoPlayer(int stages) : _stages(stages) {}

    // One frame: reads the screen and feeds this frame's touch, after the input was read
    // and before any screen or the board looks at it (a frame hook).
    void Frame();

    [[nodiscard]] bool Finished() const { return _finished; }
    // Every stage asked for was won.
    [[nodiscard]] bool Succeeded() const { return _finished && _won >= _stages; }
    // The run ended before every stage was won (a stage lost, or nothing left to tap).
    [[nodiscard]] bool Failed() const { return _finished && _won < _stages; }
    [[nodiscard]] int StagesWon() const { return _won; }
    // One line for the console: how far the run got.
    [[nodiscard]] std::string Report() const;

private:
    void Act();
    bool TapButton(const Velmora::Runtime::Button* button);
    void Tap(Velmora::Runtime::ScreenPoint at);
    void Finish(std::string why);

    int _stages = 0;
    int _won = 0;
    bool _finished = false;
    std::string _why;
    bool _release = false;
    Velmora::Runtime::ScreenPoint _releaseAt;
    int _cooldown = 0;
    int _idleFrames = 0;
    // The win of this stage was counted (until the next stage's mission notice).
    bool _successCounted = false;
};

}  // namespace Mosslight::InGame
