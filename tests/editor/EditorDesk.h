// The level editor on the test backend, as a designer uses it: the editor scene loaded in a
// world on the virtual clock, a fresh data folder and a fresh maps folder (first in the
// resources search, so nothing is written into the real assets), and the mouse, keys and
// typing of one frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/Block.h"
#include "editor/Editor.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/resources/Resources.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "scenes/EditorScene.h"
#include "support/ScriptedInput.h"
#include "support/TempDataDir.h"

namespace Mosslight::Testing {

class EditorDesk : public ::testing::Test {
protected:
    using Editor = MapEditor::Editor;
    using Block = MapEditor::Block;
    using ScreenPoint = Velmora::Runtime::ScreenPoint;
    using Input = Velmora::Runtime::Input;

    EditorDesk() {
        assets = std::filesystem::path(dataDir.Path()) / "Resources";
        std::filesystem::create_directories(assets);
        auto roots = Velmora::Runtime::Resources::Roots();
        roots.insert(roots.begin(), assets);
        Velmora::Runtime::Resources::SetRoots(roots);
        Scenes::RegisterEditor();
        EXPECT_TRUE(Velmora::Runtime::SceneManager::LoadScene(Scenes::EDITOR));
        world.Tick(2);
        editor = Editor::_instance;
        EXPECT_NE(editor, nullptr);
    }
    ~EditorDesk() override { Velmora::Runtime::Resources::ResetRoots(); }

    [[nodiscard]] std::filesystem::path Maps() const { return assets / "text" / "maps"; }

    void Frame(const ScriptedInput::Script& script = {}) { scripted.Frame(script); }

    static ScreenPoint CentreOf(Velmora::Runtime::GameObject& object) {
        const auto rect = Velmora::Runtime::RectTransform::Of(object)->ScreenRect();
        return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    }
    // The centre of cell (layer z from 0, row y, column x) on the screen.
    ScreenPoint CellPoint(int z, int y, int x) {
        return CentreOf(*editor->At(z, y, x)->GetGameObject());
    }
    ScreenPoint ButtonPoint(const std::string& name) {
        const auto found = editor->_buttonSet.find(name);
        EXPECT_NE(found, editor->_buttonSet.end()) << name;
        return CentreOf(*found->second->GetGameObject());
    }
    Velmora::Runtime::GameObject* Find(const std::string& name) {
        std::vector<Velmora::Runtime::GameObject*> open{editor->GetGameObject()};
        while (!open.empty()) {
            Velmora::Runtime::GameObject* at = open.back();
            open.pop_back();
            if (at->Name() == name) return at;
            for (std::size_t i = 0; i < at->ChildCount(); ++i) open.push_back(at->Child(i));
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }

    // Press, hold across `path`, release: one frame per point.
    void Drag(const std::vector<ScreenPoint>& path, int button = 0) {
        Frame([&](Input& input) { input.MouseButton(button, true, path.front()); });
        for (std::size_t i = 1; i < path.size(); ++i) {
            Frame([&](Input& input) { input.MouseMove(path[i]); });
        }
        Frame([&](Input& input) { input.MouseButton(button, false, path.back()); });
    }
    void Click(ScreenPoint at, int button = 0) { Drag({at}, button); }
    void ClickButton(const std::string& name) { Click(ButtonPoint(name)); }
    void Key(Velmora::Runtime::KeyCode key) { scripted.Press(key); }
    // Clicks the field, replaces its text by typing, and ends with Return.
    void Type(const std::string& field, const std::string& text) {
        Click(CentreOf(*Find(field)));
        for (int i = 0; i < 40; ++i) Key(Velmora::Runtime::KeyCode::Backspace);
        scripted.Type(text);
        Key(Velmora::Runtime::KeyCode::Return);
    }
    // Chooses `tool` and clicks each cell of the top layer (row, column).
    void Paint(const std::string& tool, const std::vector<std::pair<int, int>>& cells) {
        ClickButton(tool);
        for (const auto& [y, x] : cells) Click(CellPoint(editor->_topLayer - 1, y, x));
    }

    std::vector<std::pair<int, int>> Snapshot() const {
        std::vector<std::pair<int, int>> cells;
        for (const Block* block : editor->_blocks)
            cells.emplace_back(block->BlockType(), block->PositionType());
        return cells;
    }

    TempDataDir dataDir;
    std::filesystem::path assets;
    Velmora::Runtime::VirtualClock clock{1.0 / 60.0};
    Velmora::Runtime::World world{clock};
    ScriptedInput scripted{world};
    Editor* editor = nullptr;
};

}  // namespace Mosslight::Testing
