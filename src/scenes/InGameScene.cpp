// The in-game scene's builder; see InGameScene.h.
#include "scenes/InGameScene.h"

#include <string>

#include "flow/InGameKeys.h"
#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "scenes/BoardScene.h"
#include "scenes/InGameHud.h"
#include "scenes/popups/InGamePopups.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

// Makes the objects of the in-game scene and ties them together with plain pointers. The board
// comes first, then four canvases with rising sort orders, and the game manager last, because it
// is handed the HUD, the coin widgets and the board's controller made before it. The same pointers
// go back to the caller in the returned parts.
InGameParts BuildInGame() {
    InGameParts parts;
    const BoardParts board = BuildBoard();
    parts.controller = board.controller;
    parts.camera = board.camera;

    Canvas* hudCanvas = Canvas::Create("HudCanvas", HUD_SORT_ORDER);
    parts.hud = BuildHud(hudCanvas->GetGameObject());

    Canvas* popupCanvas = Canvas::Create("PopupCanvas", POPUP_SORT_ORDER);
    (void)BuildPopups(popupCanvas->GetGameObject());

    Canvas* coinCanvas = Canvas::Create("CoinHudCanvas", COIN_HUD_SORT_ORDER);
    // BuildCoinHud fills this through a reference, so the counter has to be built before the
    // flight, which takes the icon as its landing point.
    Transform* coinIcon = nullptr;
    parts.coinHud = BuildCoinHud(coinCanvas->GetGameObject(), coinIcon);
    Canvas* flightCanvas = Canvas::Create("CoinFxCanvas", COIN_FX_SORT_ORDER);
    parts.coinFx = BuildCoinFx(flightCanvas->GetGameObject(), coinIcon);

    // Works loaded alone (the editor's test play) as well as next to the title.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* managerObject = GameObject::Create("GameManager");
    parts.manager = managerObject->AddComponent<GameManager>();
    parts.manager->_uiController = parts.hud;
    parts.manager->_coinHud = parts.coinHud;
    parts.manager->_coinFx = parts.coinFx;
    parts.manager->_controller = parts.controller;
    auto* keys = managerObject->AddComponent<InGameKeys>();
    keys->_hud = parts.hud;
    keys->_manager = parts.manager;
    return parts;
}

void RegisterInGame() {
    // The registered builder drops the parts; code that needs the pointers calls BuildInGame
    // itself.
    SceneManager::Register(std::string(INGAME), INGAME_BUILD_INDEX,
                           [](Scene&) { (void)BuildInGame(); });
}

}  // namespace Mosslight::Scenes
