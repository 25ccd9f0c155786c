// The board's look in one table: for every kind of tile (and its number or stage), the face
// it wears, the picture on it, the cover, gauge and overlays it loads, and whether the tray
// shows it. The board's redraw and the tray's redraw both read it; a kind it does not name
// keeps whatever it showed before.
#pragma once

#include <string>

#include "engine/Engine.h"

struct TileLookNames {
    enum class Picture {
        // No picture layer.
        None,
        // The level's picture of the tile's picture type, shown.
        Level,
        // The level's picture, loaded but face down (hidden tiles).
        LevelFaceDown,
        // A picture of its own (`icon`).
        Icon,
    };

    Mosslight::Engine::BlockType kind = Mosslight::Engine::BlockType::BLANK;
    std::string face;
    Picture picture = Picture::None;
    std::string icon;
    std::string cover;
    std::string gauge;
    std::string gaugeBg;
    std::string warning;
    // The selection, hint and wrong-pick overlays, for the tiles a player can take.
    bool overlays = false;
    // The tray shows the same face and picture (the tiles that can stand in it).
    bool tray = false;

    // The row of a kind (a value's kind, as GetBlockType gives it), or null.
    [[nodiscard]] static const TileLookNames* Of(Mosslight::Engine::BlockType kind);
};
