// The controller of the in-game scene. When the scene is created it wires every in-game
// screen through its Param holder: the HUD, the coin counter, the popups and the board.
// When the scene starts it sets up the stage the profile says comes next; it runs the
// star timer, turns the end of play into a win or a loss, pays out stars and coins, shows
// the result popups and moves on to the next stage or back to the title. It also plays the
// level editor's test maps.
//
// A stage is advanced, paid and reported once: the board may report a win again for the
// same tap, and a report that arrives after the stage's result is ignored.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/InGameController.h"
#include "flow/CoinFx.h"
#include "flow/CoinHud.h"
#include "flow/InGameUI.h"
#include "runtime/core/Behaviour.h"

class GameManager final
    : public Velmora::Runtime::Cloneable<GameManager, Velmora::Runtime::Behaviour> {
public:
    // The scenes the flow moves between.
    static constexpr const char* TITLE_SCENE = "Title";
    static constexpr const char* INGAME_SCENE = "InGame";
    static constexpr const char* MAPS_FOLDER = "text/maps/";
    // A test play's star timer, and the marks of every timer, as parts of its length.
    static constexpr float TEST_PLAY_SECONDS = 60.0f;
    static constexpr float STAR3_PART = 0.7f;
    static constexpr float STAR2_PART = 0.3f;

    struct Param {
        // When set, the next stage is a test play of this map text with typeCount pictures.
        static inline std::optional<std::string> mapData;
        static inline int typeCount = 0;
        // The level editor shows itself again when a test play ends (the editor sets it).
        static inline std::function<void()> onTestPlayEnd;
    };

    GameManager();

    // Set by the scene.
    InGameUI* _uiController = nullptr;
    CoinHud* _coinHud = nullptr;
    CoinFx* _coinFx = nullptr;
    InGameController* _controller = nullptr;

    // --- What a test or the scene may read -------------------------------------------------
    [[nodiscard]] bool IsPause() const { return _isPause; }
    // The star timer's remaining time now, counted from the game's clock.
    [[nodiscard]] float StarTimer() const;
    [[nodiscard]] float StarTimerLength() const { return _starTimerLength; }
    [[nodiscard]] float Star3Time() const { return _star3Time; }
    [[nodiscard]] float Star2Time() const { return _star2Time; }
    // The stage being played (0 for a test play).
    [[nodiscard]] int CurrentStage() const { return _stage; }

    void SetStage(int stage);
    void ShowResult(bool isSuccess);
    void SetNextStage();
    void Refresh();
    void ShowCoinShop();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Wire();
    void WireHud();
    void WirePopups();
    void WireBoard();
    void OnPlayEnd(bool cleared);
    void BuyItem(int cost, int count, int (*get)(), void (*set)(int));
    void Pause();
    void Unpause();
    // Takes the game time since the last count off the star timer, unless paused.
    void SyncStarTimer();
    void GoHome();
    void Reload();
    Velmora::Runtime::Routine Co_Timer();

    bool _isPause = true;
    float _star3Time = 0.0f;
    float _star2Time = 0.0f;
    float _starTimer = 0.0f;
    float _starTimerLength = 0.0f;
    // The star timer counts (from the end of the start pose until the result), and the game
    // time up to which _starTimer has counted.
    bool _timerCounting = false;
    double _timerSynced = 0.0;
    int _stage = 0;
    // The stage's result is out (a win paid, or a loss shown): later reports of the same
    // stage change nothing.
    bool _resultShown = false;
    // The no-match notice is up: the board's repeated "stuck" is the same notice.
    bool _noMatchShown = false;
    // Leaving the scene (home, reload) was asked for: a second press asks nothing more.
    bool _leaving = false;
    // The open gift's ad was asked for and not declined: the gift pays once, so a press
    // while its ad runs or its coins fly asks no second ad.
    bool _giftAsked = false;
};
