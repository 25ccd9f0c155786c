// The in-game HUD: the level number, the count of tiles still to clear, the three item
// buttons with their counts (or a plus badge when the item is used up, which opens the
// shop instead), the pause button, the star marks over the time gauge, the character that
// cheers or frowns, and the shuffle picture. Everything it shows and does comes through
// InGameUI::Param, which the game manager fills.
#pragma once

#include <chrono>
#include <functional>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "ui/Param.h"
#include "ui/UIMono.h"

class InGameUI final : public Velmora::Runtime::Cloneable<InGameUI, Velmora::UI::UIMono> {
public:
    enum class IMG {
        UndoFail = 0,
        AddUndo = 1,
        AddShuffle = 2,
        AddHint = 3,
        MBase = 4,
        MType = 5,
        Star1 = 6,
        Star2 = 7,
        Star3 = 8,
        Squid_1 = 9,
        Squid_2 = 10,
        Shuffle = 11,
        Max = 12
    };
    enum class BTN { Pause = 0, ItemShuffle = 1, ItemHint = 2, ItemUndo = 3, Max = 4 };
    enum class TXT { Max = 0 };
    enum class RT { Gauge = 0, StarLine1 = 1, StarLine2 = 2, StarLine3 = 3, Max = 4 };
    enum class IF { Max = 0 };
    enum class GO {
        CharIdle = 0,
        CharGoodA = 1,
        CharGoodB = 2,
        CharBadA = 3,
        CharBadB = 4,
        Max = 5
    };
    enum class TMP { UndoCnt = 0, ShuffleCnt = 1, HintCnt = 2, Level = 3, MCount = 4, Max = 5 };
    enum class AnimationType { Idle = 0, Start = 1, Good = 2, Bad = 3, End = 4 };

    // The gauge's full size on screen.
    static constexpr float GAUGE_WIDTH = 200.0f;
    static constexpr float GAUGE_HEIGHT = 23.0f;
    // Presses closer together than this (wall-clock seconds) are one press.
    static constexpr double PRESS_GAP_SECONDS = 1.0;
    // How long a cheer or frown shows before the character is idle again.
    static constexpr float POSE_SECONDS = 1.0f;

    struct Param {
        static inline Velmora::UI::GET getHintCount;
        static inline Velmora::UI::GET getShuffleCount;
        static inline Velmora::UI::GET getUndoCount;
        static inline Velmora::UI::GET getRemaindCount;
        static inline Velmora::UI::IS isAvailableToUndo;
        static inline int level = 0;
        static inline Velmora::UI::Action onPause;
        static inline Velmora::UI::Action onBuyHint;
        static inline Velmora::UI::Action onBuyShuffle;
        static inline Velmora::UI::Action onBuyUndo;
        static inline Velmora::UI::Action onUseHint;
        static inline Velmora::UI::Action onUseShuffle;
        static inline Velmora::UI::Action onUseUndo;
    };

    InGameUI();

    void OnButtonEvent(int buttonId) override;
    void Refresh();
    void UpdateStar(bool star3, bool star2, float gauge);
    void ShowAni(AnimationType aniType);
    void ShowShuffleImage(float time);
    void PlayIdle();
    void OffShuffleImage();

    // The pose shown last (tests, the showcase).
    [[nodiscard]] Velmora::Runtime::GameObject* CurrentPose() const { return _prvAniObj; }

private:
    // The last accepted press; the earliest time until the first.
    std::chrono::system_clock::time_point _prv = std::chrono::system_clock::time_point::min();
    Velmora::Runtime::GameObject* _prvAniObj = nullptr;
};
