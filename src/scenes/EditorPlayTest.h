// The editor's test play, until the game flow takes it over: the layout is played in the
// board-only scene loaded next to the editor, and Escape, the "EDITOR" button or the end of
// play (after a moment to read the banner) unloads it and shows the editor again.
#pragma once

#include "runtime/core/Behaviour.h"

namespace Mosslight::Scenes {

class BoardPlay;

// Points the editor's test play at the board-only scene.
void UsePlayTestOnTheBoard();

// On the test play's board: the way back to the editor.
class EditorReturn final
    : public Velmora::Runtime::Cloneable<EditorReturn, Velmora::Runtime::Behaviour> {
public:
    // Seconds the end-of-play banner stays before the editor comes back.
    static constexpr double BANNER_SECONDS = 2.0;

    BoardPlay* _play = nullptr;

    // Unloads the test play and shows the editor (once).
    void Back();

protected:
    void Update() override;

private:
    double _endedFor = 0.0;
    bool _leaving = false;
};

}  // namespace Mosslight::Scenes
