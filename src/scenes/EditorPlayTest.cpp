// The editor's test play on the board; see EditorPlayTest.h.
#include "scenes/EditorPlayTest.h"

#include <string>

#include "editor/Editor.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/widgets/Button.h"
#include "scenes/BoardPlay.h"
#include "scenes/BoardPlayScene.h"
#include "scenes/SceneWidgets.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;
using MapEditor::Editor;

namespace {

struct ReturnLayout {
    static constexpr Vector2 BUTTON_CENTRE = {90.0f, 60.0f};
    static constexpr Vector2 BUTTON_SIZE = {150.0f, 64.0f};
    static constexpr float BUTTON_FONT = 26.0f;
};

void AttachReturn() {
    if (!Editor::_instance) return;
    auto* play = Editor::_instance->GetGameObject()->GetWorld().FindObjectOfType<BoardPlay>();
    if (!play) return;
    GameObject* board = play->GetGameObject();
    auto* back = board->AddComponent<EditorReturn>();
    back->_play = play;
    GameObject* canvas = nullptr;
    for (std::size_t i = 0; i < board->ChildCount() && !canvas; ++i) {
        if (board->Child(i)->Name() == "BoardPlayCanvas") canvas = board->Child(i);
    }
    if (!canvas) return;
    Button* button = MakeButton(canvas, "EDITOR", "ui_btn_gray", ReturnLayout::BUTTON_CENTRE,
                                ReturnLayout::BUTTON_SIZE);
    MakeLabel(button->GetGameObject(), "label", "EDITOR", ReturnLayout::BUTTON_FONT,
              {ReturnLayout::BUTTON_SIZE.x / 2.0f, ReturnLayout::BUTTON_SIZE.y / 2.0f},
              ReturnLayout::BUTTON_SIZE);
    button->onClick.AddListener([back] { back->Back(); });
}

}  // namespace

void UsePlayTestOnTheBoard() {
    Editor::Param::scene = std::string(BOARD_PLAY);
    Editor::Param::handOver = [](const std::string& mapData, int typeCount) {
        RegisterBoardPlay(mapData, typeCount);
    };
    Editor::Param::started = AttachReturn;
}

void EditorReturn::Back() {
    if (_leaving) return;
    _leaving = true;
    SceneManager::UnloadSceneAsync(BOARD_PLAY);
    Editor::Show();
}

void EditorReturn::Update() {
    if (Input::Main().GetKeyDown(KeyCode::Escape)) {
        Back();
        return;
    }
    if (_play && !_play->BannerText().empty()) {
        _endedFor += Time::DeltaTime();
        if (_endedFor >= BANNER_SECONDS) Back();
    }
}

}  // namespace Mosslight::Scenes
