// The board alone, to play one map by touch or mouse without the rest of the game: the
// board's scene part, the keys H (hint), S (shuffle) and U (undo), and a banner that says
// "cleared" or "no moves" when the board reports the end of play. `mosslight --board MAP`
// opens it.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Runtime {
class Scene;
}

namespace Mosslight::Scenes {

inline constexpr std::string_view BOARD_PLAY = "BoardPlay";
inline constexpr int BOARD_PLAY_BUILD_INDEX = 91;
// Picture types when the map names none.
inline constexpr int BOARD_PLAY_DEFAULT_TYPES = 4;

// The picture-type count a map text ends with (its last line), or 0 when it names none
// that the board can draw (1 to 42).
[[nodiscard]] int MapTypeCount(std::string_view mapText);

// Registers the scene to play `mapText` with `typeCount` picture types (0: the map's own).
void RegisterBoardPlay(std::string mapText, int typeCount);

}  // namespace Mosslight::Scenes
