// The title scene's builder; see TitleScene.h.
#include "scenes/TitleScene.h"

#include <string>

#include "flow/Title.h"
#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/SceneWidgets.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

// Centres measured down from the frame's top-left corner, sizes in canvas units.
struct TitleLayout {
    // The widgets form a column about x = 360, the middle of the frame, without overlapping: the
    // emblem covers y from 150 to 450, the character 510 to 790, the level 820 to 900 and the play
    // button 953 to 1067.
    static constexpr Vector2 EMBLEM_CENTRE = {360.0f, 300.0f};
    static constexpr Vector2 EMBLEM_SIZE = {420.0f, 300.0f};
    static constexpr Vector2 CHARACTER_CENTRE = {360.0f, 650.0f};
    static constexpr Vector2 CHARACTER_SIZE = {280.0f, 280.0f};
    static constexpr Vector2 LEVEL_CENTRE = {360.0f, 860.0f};
    static constexpr Vector2 LEVEL_SIZE = {400.0f, 80.0f};
    static constexpr float LEVEL_FONT = 60.0f;
    static constexpr Vector2 PLAY_CENTRE = {360.0f, 1010.0f};
    static constexpr Vector2 PLAY_SIZE = {320.0f, 114.0f};
    static constexpr float PLAY_FONT = 50.0f;
    // With a size of 88 this keeps the sound button 30 from both the top and the right edge of the
    // 720 wide frame.
    static constexpr Vector2 SOUND_CENTRE = {646.0f, 74.0f};
    static constexpr Vector2 SOUND_SIZE = {88.0f, 88.0f};
    static constexpr Vector2 SOUND_ICON_SIZE = {60.0f, 60.0f};
};

// Makes the widgets first and then hands them to the Title component, each under its own slot. No
// listener is added here, so what a press does is left to Title.
void BuildTitle() {
    Canvas* canvas = Canvas::Create("TitleCanvas");
    GameObject* root = canvas->GetGameObject();
    Image* background = Image::Create("title_bg", root, "title_bg");
    background->GetRectTransform().Stretch();
    // The background covers the whole canvas, so it is kept from catching touches.
    background->SetRaycastTarget(false);
    MakeImage(root, "title_emblem", "title_emblem", TitleLayout::EMBLEM_CENTRE,
              TitleLayout::EMBLEM_SIZE);
    Image* character = MakeImage(root, "CharIdle", "char_idle", TitleLayout::CHARACTER_CENTRE,
                                 TitleLayout::CHARACTER_SIZE);
    // The text is only a starting value; the label goes to Title below as its Level slot.
    Text* level = MakeLabel(root, "Level", "Lv.1", TitleLayout::LEVEL_FONT,
                            TitleLayout::LEVEL_CENTRE, TitleLayout::LEVEL_SIZE);

    Button* play =
        MakeButton(root, "Play", "ui_btn_green", TitleLayout::PLAY_CENTRE, TitleLayout::PLAY_SIZE);
    // The label is the button's child, so its point counts from the button's corner: {160, 53},
    // which is 4 above the middle of the 320 x 114 button. It catches no touches, so presses on
    // the word reach the button.
    MakeLabel(play->GetGameObject(), "label", "Play", TitleLayout::PLAY_FONT,
              {TitleLayout::PLAY_SIZE.x / 2.0f, TitleLayout::PLAY_SIZE.y / 2.0f - 4.0f},
              TitleLayout::PLAY_SIZE);
    // The switch shows the state the sound is in; pressing it changes to the other.
    Button* soundOn =
        MakeButton(root, "SoundOn", "ui_btn_round_blue", TitleLayout::SOUND_CENTRE,
                   TitleLayout::SOUND_SIZE, "ui_icon_sound_on", TitleLayout::SOUND_ICON_SIZE);
    // Stands on the same spot as the other sound button, with the same size, so that changing from
    // one to the other looks like a single switch.
    Button* soundOff =
        MakeButton(root, "SoundOff", "ui_btn_round_gray", TitleLayout::SOUND_CENTRE,
                   TitleLayout::SOUND_SIZE, "ui_icon_sound_off", TitleLayout::SOUND_ICON_SIZE);

    // Every scene that takes touches carries a dispatcher, so that it works loaded alone;
    // while two are loaded, one of them routes.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The setters need the component that AddComponent returns, so the slots are filled only after
    // it is on the root. A new widget that Title should drive needs both a slot there and a line
    // here.
    auto* title = root->AddComponent<Title>();
    title->SetBtn(Title::BTN::Play, play);
    title->SetBtn(Title::BTN::SoundOn, soundOn);
    title->SetBtn(Title::BTN::SoundOff, soundOff);
    title->SetGo(Title::GO::CharIdle, character->GetGameObject());
    title->SetTmp(Title::TMP::Level, level);
    title->SetTransform(RectTransform::Of(*root));
}

}  // namespace

void RegisterTitle() {
    SceneManager::Register(std::string(TITLE), TITLE_BUILD_INDEX, [](Scene&) { BuildTitle(); });
}

}  // namespace Mosslight::Scenes
