// The editor's test play; see EditorPlayTest.h.
#include "scenes/EditorPlayTest.h"

#include <string>

#include "editor/Editor.h"
#include "flow/GameManager.h"
#include "flow/InGameUI.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "scenes/InGameScene.h"
#include "scenes/SceneWidgets.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;
using MapEditor::Editor;

namespace {

// Below the HUD's bar at the right, clear of the pause button and the board's top row.
struct ReturnLayout {
    // The button covers x 561 to 711 and y 180 to 240: inside the 720-wide frame, and 10 below the
    // HUD bar, which ends at y 170.
    static constexpr Vector2 BUTTON_CENTRE = {636.0f, 210.0f};
    static constexpr Vector2 BUTTON_SIZE = {150.0f, 60.0f};
    static constexpr float BUTTON_FONT = 26.0f;
};

void AttachReturn() {
    if (!Editor::_instance) return;
    auto* hud = Editor::_instance->GetGameObject()->GetWorld().FindObjectOfType<InGameUI>();
    // BuildHud puts the HUD component on the very object it is given, so the search for a canvas
    // starts there and then climbs through the parents.
    GameObject* canvas = hud ? hud->GetGameObject() : nullptr;
    while (canvas && !canvas->GetComponent<Canvas>()) canvas = canvas->Parent();
    if (!canvas) return;
    auto* back = canvas->AddComponent<EditorReturn>();
    Button* button = MakeButton(canvas, "EDITOR", "ui_btn_gray", ReturnLayout::BUTTON_CENTRE,
                                ReturnLayout::BUTTON_SIZE);
    MakeLabel(button->GetGameObject(), "label", "EDITOR", ReturnLayout::BUTTON_FONT,
              {ReturnLayout::BUTTON_SIZE.x / 2.0f, ReturnLayout::BUTTON_SIZE.y / 2.0f},
              ReturnLayout::BUTTON_SIZE);
    // Component and button hang under the same canvas, so the captured raw pointer goes away
    // together with the button that uses it.
    button->onClick.AddListener([back] { back->Back(); });
}

}  // namespace

void UsePlayTestInTheGame() {
    // RegisterGameScenes gets here as well as calling RegisterInGame itself, so that registration
    // has to bear being repeated.
    RegisterInGame();
    Editor::Param::scene = std::string(INGAME);
    Editor::Param::handOver = [](const std::string& mapData, int typeCount) {
        GameManager::Param::mapData = mapData;
        GameManager::Param::typeCount = typeCount;
        GameManager::Param::onTestPlayEnd = [] { Editor::Show(); };
    };
    Editor::Param::started = AttachReturn;
}

void EditorReturn::Back() {
    // The flag is not set back, so a second press during the unload does nothing.
    if (_leaving) return;
    _leaving = true;
    GameManager::Param::mapData.reset();
    const auto unload = SceneManager::UnloadSceneAsync(INGAME);
    // With no unload to wait for, the editor has to be shown at once or it would stay hidden.
    if (!unload) {
        Editor::Show();
        return;
    }
    // The callback captures nothing, since this component goes with the unloaded scene.
    unload->OnCompleted([] { Editor::Show(); });
}

}  // namespace Mosslight::Scenes
