// The title screen: the next level's number, the sound switch and the play button. When
// it starts it makes the sound player and installs the click and popup sounds that every
// screen of the run uses. Play loads the in-game scene next to the title and then unloads
// the title, on a routine of the application object so that it outlives the title; the
// title takes no press once play has begun, so the game is loaded once.
#pragma once

#include "runtime/core/Routine.h"
#include "ui/UIMono.h"

class Title final : public Velmora::Runtime::Cloneable<Title, Velmora::UI::UIMono> {
public:
    enum class IMG { Max = 0 };
    enum class BTN { Play = 0, SoundOn = 1, SoundOff = 2, Max = 3 };
    enum class TXT { Max = 0 };
    enum class RT { Max = 0 };
    enum class IF { Max = 0 };
    enum class GO { CharIdle = 0, Max = 1 };
    enum class TMP { Level = 0, Max = 1 };

    static constexpr const char* TITLE_SCENE = "Title";
    static constexpr const char* INGAME_SCENE = "InGame";

    Title() { SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>(); }

    void OnButtonEvent(int buttonId) override;
    void Refresh();
    // Play has been pressed: the game is loading.
    [[nodiscard]] bool InLoading() const { return _inLoading; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LoadIngame();
    static Velmora::Runtime::Routine Co_LoadIngame();

    bool _inLoading = false;
};
