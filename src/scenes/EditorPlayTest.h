// The editor's test play in the in-game scene: the layout goes to the game flow, which
// plays it next to the hidden editor and shows the editor again when play ends. An
// "EDITOR" button on the in-game HUD ends a test play early, the same way.
#pragma once

#include "runtime/core/Behaviour.h"

namespace Mosslight::Scenes {

// Registers the in-game scene and points the editor's test play at the game flow.
void UsePlayTestInTheGame();

// On the test play's HUD: the way back to the editor before play has ended.
class EditorReturn final
    : public Velmora::Runtime::Cloneable<EditorReturn, Velmora::Runtime::Behaviour> {
public:
    // Leaves the test play as its end would: unloads the in-game scene, then the editor
    // shows (once).
    void Back();

private:
    bool _leaving = false;
};

}  // namespace Mosslight::Scenes
