// The few ways the game's screens place their widgets, shared by the scene builders: a
// widget centred at a point measured down from the frame's (or its parent's) top-left
// corner, a label in the game's text style, an image, a button with an optional icon.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/GameObject.h"
#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {
class Button;
class Image;
class Text;
}  // namespace Velmora::Runtime

namespace Mosslight::Scenes {

// The cream of every label on the game's screens, and the moss green of its outline.
inline constexpr Velmora::Runtime::Color LABEL_COLOR = {1.0f, 0.97f, 0.88f, 1.0f};
inline constexpr Velmora::Runtime::Color LABEL_OUTLINE = {0.157f, 0.235f, 0.118f, 1.0f};
inline constexpr float LABEL_OUTLINE_WIDTH = 3.0f;

// Puts `widget` with its centre at `centre` (x right, y down from the parent's top-left).
void CentreAt(Velmora::Runtime::GameObject& widget, Velmora::Runtime::Vector2 centre,
              Velmora::Runtime::Vector2 size);

// A centred, bold, outlined label that catches no touches.
Velmora::Runtime::Text* MakeLabel(Velmora::Runtime::GameObject* parent, std::string name,
                                  std::string text, float fontSize,
                                  Velmora::Runtime::Vector2 centre, Velmora::Runtime::Vector2 size);

// An image of the named sprite that catches no touches.
Velmora::Runtime::Image* MakeImage(Velmora::Runtime::GameObject* parent, std::string name,
                                   std::string_view sprite, Velmora::Runtime::Vector2 centre,
                                   Velmora::Runtime::Vector2 size);

// A button of the named sprite; `icon`, when given, sits on it at `iconSize`.
Velmora::Runtime::Button* MakeButton(Velmora::Runtime::GameObject* parent, std::string name,
                                     std::string_view sprite, Velmora::Runtime::Vector2 centre,
                                     Velmora::Runtime::Vector2 size, std::string_view icon = {},
                                     Velmora::Runtime::Vector2 iconSize = {});

}  // namespace Mosslight::Scenes
