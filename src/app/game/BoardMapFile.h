// The map a player names with --board, checked before any window opens: a file that is no
// map (empty, binary, not UTF-8, far too large), a text the engine refuses, or a board with
// no tile to clear ends the start with one line that says why. Nothing of a text that is
// not a map is ever printed; what the engine quotes from a map is made printable and short.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Mosslight::App {

// The largest map file read: a full board of 7 layers is a few kilobytes.
inline constexpr std::size_t MAX_MAP_BYTES = 1024 * 1024;

// Why `text` cannot be played with `typeCount` picture types (0: the map's own): one
// printable phrase that follows "the map FILE", such as "has no tile to clear"; empty when
// it can be played.
[[nodiscard]] std::string MapRefusal(std::string_view text, int typeCount);

// The text of the map file at `path` when the game can play it; otherwise none, and
// `reason` is one printable line that names the file and says why.
[[nodiscard]] std::optional<std::string> ReadBoardMap(const std::string& path, int typeCount,
                                                      std::string& reason);

}  // namespace Mosslight::App
