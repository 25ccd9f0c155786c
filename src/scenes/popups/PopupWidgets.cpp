// The pieces of the popup layouts; see PopupWidgets.h.
#include "scenes/popups/PopupWidgets.h"

namespace Mosslight::Scenes::PopupWidgets {

namespace {

// Used as both anchors in Place, so that positions count from the parent's centre to the object's
// centre.
constexpr Runtime::Vector2 CENTRE{0.5f, 0.5f};
constexpr float RIBBON_WIDTH = 500.0f;
constexpr float RIBBON_HEIGHT = 104.0f;
// How far the ribbon stands out above the panel's top edge.
constexpr float RIBBON_RISE = 30.0f;
// Multiplied by 1.4 in IconButton, so a captioned icon is about 0.59 of the button's height.
constexpr float ICON_SHARE = 0.42f;  // of a captioned button's height
constexpr float OUTLINE = 3.0f;

// The object must already carry a RectTransform, as the result of GetComponent is used without a
// check.
void Place(Runtime::GameObject* object, Runtime::Vector2 at, Runtime::Vector2 size) {
    object->GetComponent<Runtime::RectTransform>()->Place(CENTRE, CENTRE, at, size);
}

// Centred, bold, on one line, and letting touches pass through.
void StyleLabel(Runtime::Text& label, Runtime::Color color) {
    label.SetAlignment(Runtime::TextAlign::Center);
    label.SetVerticalAlignment(Runtime::TextVerticalAlign::Middle);
    label.SetColor(color);
    label.SetBold(true);
    label.SetWrap(false);
    // Without this a caption would take the touch instead of the button beneath it.
    label.SetRaycastTarget(false);
}

}  // namespace

Runtime::GameObject* Root(std::string name, Runtime::GameObject* parent) {
    Runtime::RectTransform* root = Runtime::RectTransform::Create(std::move(name), parent);
    root->Stretch();
    // The shade is the root's first child, so the panel a builder adds later lies over it. Unlike
    // Picture, nothing here turns off its raycast target: that is how it stops touches, including
    // those that pass through the panel.
    Runtime::Image* shade = Runtime::Image::Create("Shade", root->GetGameObject());
    shade->GetRectTransform().Stretch();
    shade->SetColor(SHADE);
    root->GetGameObject()->SetActive(false);
    return root->GetGameObject();
}

Runtime::Image* Picture(Runtime::GameObject* parent, std::string name, std::string_view sprite,
                        Runtime::Vector2 at, Runtime::Vector2 size) {
    Runtime::Image* image = Runtime::Image::Create(std::move(name), parent, sprite);
    Place(image->GetGameObject(), at, size);
    // Pictures are decoration; the panel is one too, so touches on its bare parts fall through to
    // the shade.
    image->SetRaycastTarget(false);
    return image;
}

Runtime::Text* Label(Runtime::GameObject* parent, std::string name, std::string text,
                     Runtime::Vector2 at, Runtime::Vector2 size, float fontSize,
                     Runtime::Color color) {
    Runtime::Text* label =
        Runtime::Text::Create(std::move(name), parent, std::move(text), fontSize);
    Place(label->GetGameObject(), at, size);
    StyleLabel(*label, color);
    return label;
}

Runtime::Text* BadgeDigits(Runtime::GameObject* badge, float fontSize, Runtime::Color color) {
    // The text joins the badge's own object and uses its rectangle, so no Place is needed. It
    // starts without digits; the popup writes them.
    auto* digits = badge->AddComponent<Runtime::Text>();
    digits->SetFontSize(fontSize);
    StyleLabel(*digits, color);
    return digits;
}

Runtime::Text* Ribbon(Runtime::GameObject* panel, float panelHeight, std::string title) {
    // Gives the ribbon's centre. For a panel 760 tall: 380 + 30 - 52 = 358, so the ribbon's top is
    // at 410, 30 above the panel's edge.
    const float y = panelHeight / 2.0f + RIBBON_RISE - RIBBON_HEIGHT / 2.0f;
    Runtime::Image* ribbon =
        Picture(panel, "Ribbon", "ui_popup_title", {0.0f, y}, {RIBBON_WIDTH, RIBBON_HEIGHT});
    // The label is a child of the ribbon, raised 6 units from its centre. It is returned so that a
    // builder can register it when the title changes.
    Runtime::Text* text = Label(ribbon->GetGameObject(), "Title", std::move(title), {0.0f, 6.0f},
                                {RIBBON_WIDTH, RIBBON_HEIGHT}, TITLE_FONT, TITLE_INK);
    text->SetOutline(OUTLINE, TITLE_OUTLINE);
    return text;
}

Runtime::Button* ButtonAt(Runtime::GameObject* parent, std::string name, std::string_view sprite,
                          Runtime::Vector2 at, Runtime::Vector2 size, std::string caption) {
    Runtime::Button* button = Runtime::Button::Create(std::move(name), parent, sprite);
    Place(button->GetGameObject(), at, size);
    button->SetTransition(Runtime::SelectableTransition::Scale);
    // Without a caption no text object is made, which leaves the face free for an icon or a price.
    if (!caption.empty()) {
        Runtime::Text* text = Label(button->GetGameObject(), "Caption", std::move(caption),
                                    {0.0f, 4.0f}, size, BUTTON_FONT, TITLE_INK);
        text->SetOutline(OUTLINE, Runtime::Color::Rgba8(40, 60, 30, 200));
    }
    return button;
}

Runtime::Button* IconButton(Runtime::GameObject* parent, std::string name, std::string_view sprite,
                            std::string_view icon, Runtime::Vector2 at, Runtime::Vector2 size,
                            std::string caption) {
    // No caption is handed on, as ButtonAt would centre it over the icon; it is laid out below
    // instead.
    Runtime::Button* button = ButtonAt(parent, std::move(name), sprite, at, size);
    const float side = size.y * (caption.empty() ? 0.62f : ICON_SHARE * 1.4f);
    // The icon stands alone in the middle, or near the left edge beside a caption. For a 280 x 100
    // button the side is 58.8 and the centre is at -140 + 55 = -85.
    const float iconX = caption.empty() ? 0.0f : -size.x / 2.0f + size.y * 0.55f;
    Picture(button->GetGameObject(), "Icon", icon, {iconX, 2.0f}, {side, side});
    if (!caption.empty()) {
        // The caption gets what is left between the icon's right edge and the button's. In the 280
        // x 100 case that is from -55.6 to 140, a width of 195.6; the label's centre, moved 8
        // units left, lands at 34.2.
        const float textLeft = iconX + side / 2.0f;
        const float width = size.x / 2.0f - textLeft;
        Runtime::Text* text =
            Label(button->GetGameObject(), "Caption", std::move(caption),
                  {textLeft + width / 2.0f - 8.0f, 4.0f}, {width, size.y}, BUTTON_FONT, TITLE_INK);
        text->SetOutline(OUTLINE, Runtime::Color::Rgba8(40, 60, 30, 200));
    }
    return button;
}

}  // namespace Mosslight::Scenes::PopupWidgets
