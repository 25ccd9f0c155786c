// The loader scene's builder; see LoaderScene.h.
#include "scenes/LoaderScene.h"

#include <string>

#include "flow/Loader.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/SceneWidgets.h"
#include "services/App.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

// Puts up the loading picture together with the objects that run the game behind it. The
// application object gets its two components first, then one canvas takes the background, emblem,
// spinner and label, and the Loader component joins the canvas's root last, when the picture is
// complete. Positions are centres on the frame with y down, turned into the runtime's coordinates
// by the shared widget helpers.
struct LoaderLayout {
    // The emblem's centre, down from the top of the frame, and its size.
    static constexpr Vector2 EMBLEM_CENTRE = {360.0f, 420.0f};
    static constexpr Vector2 EMBLEM_SIZE = {420.0f, 300.0f};
    static constexpr Vector2 SPINNER_CENTRE = {360.0f, 900.0f};
    static constexpr Vector2 SPINNER_SIZE = {96.0f, 96.0f};
    static constexpr Vector2 LABEL_CENTRE = {360.0f, 1000.0f};
    // With its centre at 1000 the label covers y from 975 to 1025, which leaves 27 below the
    // spinner, whose lower edge is at 948.
    static constexpr Vector2 LABEL_SIZE = {600.0f, 50.0f};
    static constexpr float LABEL_FONT = 32.0f;
};

void BuildLoader() {
    // The application object and the one dispatcher of touches: both stay for the run.
    GameObject* app = GameObject::Create("App");
    app->AddComponent<Velmora::Core::App>();
    app->AddComponent<EventSystem>();

    Canvas* canvas = Canvas::Create("LoaderCanvas");
    GameObject* root = canvas->GetGameObject();
    Image* background = Image::Create("title_bg", root, "title_bg");
    // Stretched over the root instead of placed by centre and size like the other widgets.
    background->GetRectTransform().Stretch();
    MakeImage(root, "title_emblem", "title_emblem", LoaderLayout::EMBLEM_CENTRE,
              LoaderLayout::EMBLEM_SIZE);
    MakeImage(root, "loader_spinner", "loader_spinner", LoaderLayout::SPINNER_CENTRE,
              LoaderLayout::SPINNER_SIZE);
    MakeLabel(root, "Loading", "Loading", LoaderLayout::LABEL_FONT, LoaderLayout::LABEL_CENTRE,
              LoaderLayout::LABEL_SIZE);

    root->AddComponent<Loader>();
}

}  // namespace

void RegisterLoader() {
    SceneManager::Register(std::string(LOADER), LOADER_BUILD_INDEX, [](Scene&) { BuildLoader(); });
}

}  // namespace Mosslight::Scenes
