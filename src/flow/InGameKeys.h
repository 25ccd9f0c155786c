// The in-game scene's keys on a desktop: Esc pauses the stage (the HUD's pause button) or,
// with a popup open, takes its way back; Enter presses the open popup's main button; H, S
// and U press the HUD's hint, shuffle and undo buttons, which use the item or, with none
// left, open the shop. Every key goes through the button it stands for, so the HUD's and
// the popups' guards and sounds apply as to a tap.
#pragma once

#include "runtime/core/Behaviour.h"

class GameManager;
class InGameUI;

class InGameKeys final
    : public Velmora::Runtime::Cloneable<InGameKeys, Velmora::Runtime::Behaviour> {
public:
    InGameUI* _hud = nullptr;
    GameManager* _manager = nullptr;

protected:
    void Update() override;
};
