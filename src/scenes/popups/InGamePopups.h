// The popups of the in-game scene, laid out on the 720 x 1280 frame: a popup manager under
// the given canvas object, with every popup as its child, hidden until the game shows it.
// The in-game scene's builder calls BuildPopups once, on a canvas above the HUD:
//
//     Canvas* popups = Canvas::Create("Popups", POPUP_SORT_ORDER);
//     InGamePopups built = BuildPopups(popups->GetGameObject());
//
// Each builder fills its popup's widget tables completely (MissingWidgets() is empty) and
// binds its buttons; the popups take their texts from their Param holders when shown.
#pragma once

#include "flow/popups/PopupCoinBuy.h"
#include "flow/popups/PopupFail.h"
#include "flow/popups/PopupItemBuy.h"
#include "flow/popups/PopupItemConfirm.h"
#include "flow/popups/PopupMission.h"
#include "flow/popups/PopupNoMatch.h"
#include "flow/popups/PopupPause.h"
#include "flow/popups/PopupReward.h"
#include "flow/popups/PopupSuccess.h"
#include "runtime/core/GameObject.h"
#include "ui/PopupManager.h"

namespace Mosslight::Scenes {

// Panel sizes and the places on them, in canvas units about the frame's centre (y up).
struct PopupLayout {
    static constexpr float PANEL_WIDTH = 620.0f;
    static constexpr float PANEL_HEIGHT = 760.0f;
    static constexpr float SMALL_PANEL_HEIGHT = 480.0f;
    // Captioned buttons keep their art's proportions (2.8 : 1); icon-only ones are square.
    static constexpr float WIDE_BUTTON_WIDTH = 280.0f;
    static constexpr float BUTTON_HEIGHT = 100.0f;
    static constexpr float SMALL_BUTTON_WIDTH = 224.0f;
    static constexpr float SMALL_BUTTON_HEIGHT = 80.0f;
    static constexpr float SQUARE_BUTTON = 120.0f;
    static constexpr float CLOSE_BUTTON = 76.0f;
    // The close button sits on the panel's top-right corner, this far inside it.
    static constexpr float CLOSE_INSET = 40.0f;
    static constexpr float STAR_SIZE = 150.0f;
    static constexpr float GAUGE_WIDTH = 420.0f;
    static constexpr float GAUGE_HEIGHT = 44.0f;
    static constexpr float GAUGE_FILL_WIDTH = 400.0f;
    static constexpr float GAUGE_FILL_HEIGHT = 30.0f;
    static constexpr float ICON_SIZE = 96.0f;
    static constexpr float COIN_SIZE = 64.0f;
};

struct InGamePopups {
    Velmora::UI::PopupManager* manager = nullptr;
    PopupMission* mission = nullptr;
    PopupPause* pause = nullptr;
    PopupNoMatch* noMatch = nullptr;
    PopupSuccess* success = nullptr;
    PopupFail* fail = nullptr;
    PopupItemBuy* itemBuy = nullptr;
    PopupCoinBuy* coinBuy = nullptr;
    PopupReward* reward = nullptr;
    PopupItemConfirm* itemConfirm = nullptr;
};

// The manager object ("PopupManager") under `parent` with all nine popups registered.
InGamePopups BuildPopups(Velmora::Runtime::GameObject* parent);

// One popup each, as a hidden child of `manager` named after its class.
PopupMission* BuildPopupMission(Velmora::Runtime::GameObject* manager);
PopupPause* BuildPopupPause(Velmora::Runtime::GameObject* manager);
PopupNoMatch* BuildPopupNoMatch(Velmora::Runtime::GameObject* manager);
PopupSuccess* BuildPopupSuccess(Velmora::Runtime::GameObject* manager);
PopupFail* BuildPopupFail(Velmora::Runtime::GameObject* manager);
PopupItemBuy* BuildPopupItemBuy(Velmora::Runtime::GameObject* manager);
PopupCoinBuy* BuildPopupCoinBuy(Velmora::Runtime::GameObject* manager);
PopupReward* BuildPopupReward(Velmora::Runtime::GameObject* manager);
PopupItemConfirm* BuildPopupItemConfirm(Velmora::Runtime::GameObject* manager);

}  // namespace Mosslight::Scenes
