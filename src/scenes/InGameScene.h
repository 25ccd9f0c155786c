// The in-game scene (build index 2, "InGame"): the board with its tray, the HUD over it,
// the popups, the coin counter and the coin flight above them, and the game manager that
// runs the stages.
//
// Layout on the 720 x 1280 frame (y down): the HUD's bar takes the top 170 (pause button,
// character, level, star gauge, tiles left); the board fills the band down to the tray at
// 1030; the three item buttons stand below the tray, centred at 1200.
#pragma once

#include <string_view>

#include "board/InGameController.h"
#include "flow/CoinFx.h"
#include "flow/CoinHud.h"
#include "flow/GameManager.h"
#include "flow/InGameUI.h"
#include "runtime/view/Camera.h"

namespace Mosslight::Scenes {

inline constexpr std::string_view INGAME = "InGame";
inline constexpr int INGAME_BUILD_INDEX = 2;

// Canvases above the board's tray, bottom to top.
inline constexpr int HUD_SORT_ORDER = 10;
inline constexpr int POPUP_SORT_ORDER = 20;
inline constexpr int COIN_HUD_SORT_ORDER = 30;
inline constexpr int COIN_FX_SORT_ORDER = 40;

struct InGameParts {
    GameManager* manager = nullptr;
    InGameController* controller = nullptr;
    Velmora::Runtime::Camera* camera = nullptr;
    InGameUI* hud = nullptr;
    CoinHud* coinHud = nullptr;
    CoinFx* coinFx = nullptr;
};

// Builds the in-game scene into the scene being built.
InGameParts BuildInGame();

void RegisterInGame();

}  // namespace Mosslight::Scenes
