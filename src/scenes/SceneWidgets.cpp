// The shared widget placement of the scene builders; see SceneWidgets.h.
#include "scenes/SceneWidgets.h"

#include <utility>

#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

// Creates widgets in the game's common style and places them by their centres. The three Make
// functions pass each new widget to CentreAt, which alone turns a point measured down from the
// parent's top-left corner into the runtime's upward y: {360, 420} becomes the offset {360, -420}
// from the anchor {0, 1}. Labels and images give up touches, so one lying on a button does not
// take the button's presses.
void CentreAt(GameObject& widget, Vector2 centre, Vector2 size) {
    RectTransform::Of(widget)->Place({0.0f, 1.0f}, {0.5f, 0.5f}, {centre.x, -centre.y}, size);
}

Text* MakeLabel(GameObject* parent, std::string name, std::string text, float fontSize,
                Vector2 centre, Vector2 size) {
    Text* label = Text::Create(std::move(name), parent, std::move(text), fontSize);
    CentreAt(*label->GetGameObject(), centre, size);
    label->SetAlignment(TextAlign::Center);
    label->SetVerticalAlignment(TextVerticalAlign::Middle);
    label->SetBold(true);
    label->SetColor(LABEL_COLOR);
    label->SetOutline(LABEL_OUTLINE_WIDTH, LABEL_OUTLINE);
    label->SetRaycastTarget(false);
    return label;
}

Image* MakeImage(GameObject* parent, std::string name, std::string_view sprite, Vector2 centre,
                 Vector2 size) {
    Image* image = Image::Create(std::move(name), parent, sprite);
    CentreAt(*image->GetGameObject(), centre, size);
    image->SetRaycastTarget(false);
    return image;
}

Button* MakeButton(GameObject* parent, std::string name, std::string_view sprite, Vector2 centre,
                   Vector2 size, std::string_view icon, Vector2 iconSize) {
    Button* button = Button::Create(std::move(name), parent, sprite);
    CentreAt(*button->GetGameObject(), centre, size);
    if (!icon.empty()) {
        // The point is measured from the button's own corner, so half its size is its middle: {44,
        // 44} on an 88 x 88 button. The sprite's name also names the icon object.
        MakeImage(button->GetGameObject(), std::string(icon), icon, {size.x / 2.0f, size.y / 2.0f},
                  iconSize);
    }
    return button;
}

}  // namespace Mosslight::Scenes
