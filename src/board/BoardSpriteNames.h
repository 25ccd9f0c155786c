// Sprite names of the board filled in from their patterns ("pae_base_{0:D3}" with 7 gives
// "pae_base_007").
#pragma once

#include <string>
#include <string_view>

class BoardSpriteNames {
public:
    // `pattern` with "{0:D3}" replaced by `n` in at least three digits and "{0}" by `n`.
    [[nodiscard]] static std::string Fill(std::string_view pattern, int n);
};
