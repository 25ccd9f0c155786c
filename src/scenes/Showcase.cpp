// The showcase scene's builder; see Showcase.h.
#include "scenes/Showcase.h"

#include <string>

#include "profile/User.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/view/Animator.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "runtime/widgets/Toggle.h"
#include "scenes/BoardScene.h"
#include "scenes/ShowcaseBoard.h"
#include "scenes/ShowcaseClips.h"
#include "scenes/ShowcaseController.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

// Puts a widget's centre at screen point (x, y) with the given size.
template <class W>
W* At(W* widget, float x, float y, float w, float h) {
    // The anchor {0, 1} is the parent's top-left corner and the pivot the widget's middle. The
    // runtime's y runs up, so y is negated: the top bar at (360, 60), 120 high, covers the screen
    // from 0 to 120.
    RectTransform::Of(*widget->GetGameObject())->Place({0, 1}, {0.5f, 0.5f}, {x, -y}, {w, h});
    return widget;
}

// A label without the bold face, colour and outline of MakeLabel; callers add what they want to
// the returned text. It catches no touches, so it can lie over other widgets.
Text* Label(GameObject* parent, const char* name, std::string text, float size, float x, float y,
            float w, float h, TextAlign align = TextAlign::Center) {
    Text* label = At(Text::Create(name, parent, std::move(text), size), x, y, w, h);
    label->SetAlignment(align);
    label->SetVerticalAlignment(TextVerticalAlign::Middle);
    label->SetRaycastTarget(false);
    return label;
}

// Makes the bar, gauge, stars and ring, and leaves pointers to the moving ones in the controller,
// whose Update animates them.
void BuildTopBar(GameObject* canvas, ShowcaseController& controller) {
    Image* bar = At(Image::Create("Top Bar", canvas), 360, 60, 720, 120);
    bar->SetColor(Color::Rgba8(18, 28, 22, 235));
    Text* title =
        Label(canvas, "Title", "<color=#ffd200>Mosslight</color> showcase", 40, 360, 40, 640, 56);
    title->SetBold(true);
    title->SetShadow(2, 2, Color{0, 0, 0, 0.6f});
    // Centred at 130 and 220 wide, this label starts at x = 20; the coins' label ends at 700, so
    // both keep a margin of 20 on the 720 frame.
    Label(canvas, "Level", "Lv.<color=#ff8a65>1,234</color>", 26, 130, 92, 220, 34,
          TextAlign::Left);
    Label(canvas, "Coins", "Coins <color=#ffd200>2,500</color>", 26, 590, 92, 220, 34,
          TextAlign::Right);

    // The star gauge: a plain bar filling from the left, with three stars over it.
    At(Image::Create("Gauge Back", canvas), 360, 160, 400, 22)->SetColor(Color::Rgba8(12, 20, 16));
    // Two units smaller than its back on every side (396 x 18 in 400 x 22), so the dark back shows
    // as a rim.
    Image* gauge = At(Image::Create("Gauge", canvas), 360, 160, 396, 18);
    gauge->SetColor(Color::Rgba8(255, 210, 0));
    gauge->SetFillMethod(FillMethod::Horizontal);
    gauge->SetFillAmount(0.0f);
    controller.gauge = gauge;
    for (int i = 0; i < 3; ++i) {
        // The name serves both the object and its pop clip, and the controller sets a trigger
        // spelled the same way, "Star1" to "Star3". Change one and the others must follow.
        const std::string name = "Star" + std::to_string(i + 1);
        Image* star = At(Image::Create(name, canvas, "fx_good"), 250.0f + 110.0f * i, 205, 54, 54);
        star->SetRaycastTarget(false);
        auto* animator = star->GetGameObject()->AddComponent<Animator>();
        // A still pose, with one key per property at time 0: the star waits at a quarter of its
        // opacity and 0.8 of its size until its trigger is set.
        AnimationClip dim("Dim");
        dim.Key(AnimatedProperty::Alpha, 0.0f, 0.25f).Key(AnimatedProperty::Scale, 0.0f, 0.8f);
        animator->AddClip(dim);
        animator->SetDefaultState("Dim");
        animator->AddClip(StarPopClip(name.c_str()));
        animator->Play("Dim");
        // The order here is the order of popping, since the controller uses the index in this list
        // to pick the trigger's number.
        controller.stars.push_back(animator);
    }

    // The timer ring: a radial fill running down.
    Image* ring = At(Image::Create("Timer Ring", canvas, "fx_ring"), 650, 185, 64, 64);
    ring->SetFillMethod(FillMethod::Radial360);
    ring->SetFillOrigin(FillOrigin::Top);
    ring->SetColor(Color::Rgba8(140, 220, 255));
    ring->SetRaycastTarget(false);
    controller.ring = ring;
}

// Passes an empty sprite name and sets the look by tinting the button's image. The size is fixed
// at 200 x 64, so the label has to fit that at font size 26.
Button* TextButton(GameObject* canvas, const char* name, std::string label, Color color, float x,
                   float y) {
    Button* button = At(Button::Create(name, canvas, {}, std::move(label)), x, y, 200, 64);
    button->GetImage()->SetColor(color);
    Text* text = button->GetLabel();
    text->SetFontSize(26);
    text->SetBold(true);
    return button;
}

// Connects the widgets' events to the controller's public methods. The listeners hold the
// controller by reference, so it must still exist whenever one of these widgets raises an event.
void BuildControls(GameObject* canvas, ShowcaseController& controller) {
    Button* sound =
        TextButton(canvas, "Sound Button", "Play sound", Color::Rgba8(67, 160, 71), 130, 860);
    sound->onClick.AddListener([&controller] { controller.PlayButtonSound(); });
    Button* hint = TextButton(canvas, "Hint Button", "Hint", Color::Rgba8(229, 115, 60), 360, 860);
    hint->SetTransition(SelectableTransition::Scale);
    hint->onClick.AddListener([&controller] { controller.ShowHint(); });

    // Created with true to agree with the music, which BuildShowcase sets to play on awake;
    // SetMusic then receives the switch's new state.
    Toggle* musicToggle = At(Toggle::Create("Music Toggle", canvas, true), 505, 860, 44, 44);
    musicToggle->TargetGraphic()->SetColor(Color::Rgba8(240, 240, 240));
    musicToggle->onValueChanged.AddListener([&controller](bool on) { controller.SetMusic(on); });
    Label(canvas, "Music Label", "Music", 26, 600, 860, 120, 44, TextAlign::Left);

    InputField* field =
        At(InputField::Create("OUTPUT_FN", canvas, "map file name", 26), 360, 950, 440, 56);
    field->SetCharacterLimit(24);
    field->onValueChanged.AddListener(
        [&controller](const std::string& t) { controller.NameTyped(t); });
    field->onEndEdit.AddListener(
        [&controller](const std::string& t) { controller.NameEntered(t); });
}

}  // namespace

void RegisterShowcase() {
    SceneManager::Register(std::string(SHOWCASE), SHOWCASE_BUILD_INDEX, BuildShowcase);
}

// Sets up the user data and the sound manager, then the controller, the board and the widgets. The
// controller comes early because the later steps store their pointers in it; its board, map text
// and type count must be set before its Start runs, which loads the level from them.
void BuildShowcase(Scene& scene) {
    (void)scene;
    Velmora::Core::User::Init();
    Velmora::Core::SoundManager::Init();
    GameObject* root = GameObject::Create("Showcase");
    auto* controller = root->AddComponent<ShowcaseController>();
    root->AddComponent<EventSystem>();

    auto* music = GameObject::Create("BGM", root)->AddComponent<AudioSource>();
    music->SetClip("sound/bgm/" + std::string(ESound::BGM_Title));
    music->SetLoop(true);
    music->SetVolume(0.6f);
    music->SetPlayOnAwake(true);
    controller->music = music;
    // Effects have a source of their own, so muting the music with the switch leaves the button's
    // sound audible.
    controller->effects = GameObject::Create("SFX", root)->AddComponent<AudioSource>();

    Canvas* canvas = Canvas::Create("Canvas", 0);
    GameObject* ui = canvas->GetGameObject();
    // The game's own board, its tray on this canvas, under the showcase's widgets.
    const BoardParts board = BuildBoard(canvas);
    controller->board = board.controller;
    // Only stored here: the controller's Start passes the text and the type count to the board's
    // LoadData.
    controller->mapText = ShowcaseMap();
    controller->typeCount = SHOWCASE_TYPES;
    BuildTopBar(ui, *controller);
    BuildControls(ui, *controller);
    Text* status =
        Label(ui, "Status", "Tap a tile, a button or the text field", 26, 360, 1170, 680, 40);
    status->SetColor(Color::Rgba8(230, 240, 225));
    controller->status = status;
    Text* help =
        Label(ui, "Help", "tiles go into the tray · three alike clear · the hint rings one", 20,
              360, 1225, 680, 30);
    // Markup is off for this line, which holds no tags. The status line keeps it, because the
    // controller sends it texts with colour tags.
    help->SetRich(false);
    help->SetColor(Color::Rgba8(150, 170, 150));
}

}  // namespace Mosslight::Scenes
