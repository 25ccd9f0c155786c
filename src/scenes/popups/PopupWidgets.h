// The pieces every popup layout is made of: a full-frame root with a dim shade that catches
// the touches meant for what lies beneath, a panel, a title ribbon, pictures, labels and
// buttons placed about their parent's centre (canvas units, y up).
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/GameObject.h"
#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsTypes.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Mosslight::Scenes::PopupWidgets {

namespace Runtime = Velmora::Runtime;

// Font sizes, in canvas units.
inline constexpr float TITLE_FONT = 46.0f;
inline constexpr float BIG_FONT = 44.0f;
inline constexpr float BODY_FONT = 32.0f;
inline constexpr float BUTTON_FONT = 38.0f;
// The panel's ink and the ribbon's letters.
inline constexpr Runtime::Color INK = Runtime::Color::Rgba8(92, 64, 40);
inline constexpr Runtime::Color TITLE_INK = Runtime::Color::White();
inline constexpr Runtime::Color TITLE_OUTLINE = Runtime::Color::Rgba8(120, 70, 20);
inline constexpr Runtime::Color SHADE = Runtime::Color::Rgba8(0, 0, 0, 150);

// The popup's own object under `parent`, covering the frame, inactive until shown; with the
// shade that dims the game behind it.
Runtime::GameObject* Root(std::string name, Runtime::GameObject* parent);
// A picture of `sprite` at `at`, sized `size`.
Runtime::Image* Picture(Runtime::GameObject* parent, std::string name, std::string_view sprite,
                        Runtime::Vector2 at, Runtime::Vector2 size);
// A centred label that touches pass through.
Runtime::Text* Label(Runtime::GameObject* parent, std::string name, std::string text,
                     Runtime::Vector2 at, Runtime::Vector2 size, float fontSize,
                     Runtime::Color color = INK);
// Digits drawn over `badge`'s own picture, centred like a label: hiding them hides the badge.
Runtime::Text* BadgeDigits(Runtime::GameObject* badge, float fontSize, Runtime::Color color);
// A title ribbon at the top edge of a panel `panelHeight` tall, with its text.
Runtime::Text* Ribbon(Runtime::GameObject* panel, float panelHeight, std::string title);
// A button of `sprite` at `at`, with an optional caption.
Runtime::Button* ButtonAt(Runtime::GameObject* parent, std::string name, std::string_view sprite,
                          Runtime::Vector2 at, Runtime::Vector2 size, std::string caption = {});
// A button with an icon on its left half and a caption on its right, or the icon alone.
Runtime::Button* IconButton(Runtime::GameObject* parent, std::string name, std::string_view sprite,
                            std::string_view icon, Runtime::Vector2 at, Runtime::Vector2 size,
                            std::string caption = {});

}  // namespace Mosslight::Scenes::PopupWidgets
