// The colour markup of the game's labels: "<color=red>3</color> left", "<color=#ffd200>", and
// <b>bold</b>, split into runs that a renderer draws one after another. Tags the game does not
// use, and closing tags with nothing open, stay in the text as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    [[nodiscard]] bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs in reading order; neighbouring runs always differ in colour or weight.
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text);
    // The plain text: the runs joined, markup taken away.
    [[nodiscard]] static std::string Strip(std::string_view text);
};

}  // namespace Velmora::Runtime
