// The board's part of the in-game scene: the camera, a background, the board's pivot with
// its touch surface, the tile template, the effect templates, the tray on its own canvas
// and the board controller wired to all of them. The in-game scene builds it under its HUD;
// `mosslight --board` builds it alone.
//
// Layout on the 720 x 1280 portrait frame: the full 10 x 10 board with all 7 layers is
// centred in the band between the HUD (top 165) and the tray (slots centred at 1080), at
// 66 screen units per board unit, so that a tile is 53 x 79 on screen; the tray's nine
// slots are 55 apart, centred across the frame; the helper-item buttons go below it.
#pragma once

#include "board/Deck.h"
#include "board/InGameController.h"
#include "board/SpriteImport.h"
#include "runtime/core/GameObject.h"
#include "runtime/view/BoxCollider.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/Canvas.h"

namespace Mosslight::Scenes {

struct BoardLayout {
    // Screen units per board unit.
    static constexpr float PIXELS_PER_UNIT = 66.0f;
    // Where the centre of the full board shows on screen.
    static constexpr float BOARD_CENTRE_X = 360.0f;
    static constexpr float BOARD_CENTRE_Y = 594.0f;
    // The box the full board takes in board units, all layers' shifts included.
    static constexpr float BOARD_LEFT = -1.3f;
    static constexpr float BOARD_RIGHT = 7.6f;
    static constexpr float BOARD_TOP = 1.5f;
    static constexpr float BOARD_BOTTOM = -11.4f;
    // The tray's top edge on screen; slots are centred 50 below it.
    static constexpr float TRAY_TOP = 1030.0f;
    // Art sizes in pixels at the reference resolution, and how many make one board unit.
    static constexpr float ART_PIXELS_PER_UNIT = 67.5f;
    static constexpr float TILE_WIDTH = 54.0f;
    static constexpr float TILE_HEIGHT = 81.0f;
    static constexpr float PICTURE_SIZE = 48.0f;
    // The picture sits on the tile's face, a little left of and above the tile's centre.
    static constexpr float PICTURE_DX = -0.035f;
    static constexpr float PICTURE_DY = 0.043f;
    // Seconds per frame of the tray's match sparkle.
    static constexpr float DECK_FX_INTERVAL = 0.06f;
    // The nearly full tray's red frame, and how strongly it stays once it stopped pulsing.
    static constexpr Velmora::Runtime::Color WARNING_TINT = {1.0f, 0.25f, 0.18f, 1.0f};
    static constexpr float WARNING_REST_ALPHA = 0.8f;
};

struct BoardParts {
    Velmora::Runtime::GameObject* root = nullptr;
    Velmora::Runtime::Camera* camera = nullptr;
    Velmora::Runtime::GameObject* pivot = nullptr;
    Velmora::Runtime::BoxCollider* touchSurface = nullptr;
    Velmora::Runtime::Canvas* canvas = nullptr;
    Deck* deck = nullptr;
    Pae* tileTemplate = nullptr;
    Velmora::Util::SpriteImport* sprites = nullptr;
    InGameController* controller = nullptr;
};

// Builds the board into the scene being built (or the active scene). The tray goes on
// `trayCanvas` when given, else on a canvas of its own.
BoardParts BuildBoard(Velmora::Runtime::Canvas* trayCanvas = nullptr);

}  // namespace Mosslight::Scenes
