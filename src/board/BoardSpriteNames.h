// Sprite names of the board filled in from their patterns ("pae_base_{0:D3}" with 7 gives
// "pae_base_007"). Every redraw asks for several names per tile, so each filled name is
// made once and kept.
#pragma once

#include <string>
#include <string_view>

class BoardSpriteNames {
public:
    // `pattern` with "{0:D3}" replaced by `n` in at least three digits and "{0}" by `n`.
    [[nodiscard]] static std::string Fill(std::string_view pattern, int n);
    // The same, kept: the reference stays good for the life of the program. `pattern` must
    // be text that lives as long, such as one of the board's constant names.
    [[nodiscard]] static const std::string& Get(std::string_view pattern, int n);
};
