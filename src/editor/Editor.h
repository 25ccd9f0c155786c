// The level editor's screen: a designer paints block values and half-cell positions into a
// grid of 7 layers of 10 x 10 cells, checks that the engine clears the layout, plays it in
// the in-game scene, sees the solver's verdict, and saves it as a map text in the game's
// maps folder. The scene builds the widgets (the cells, the buttons by name, the three
// input fields, the message line) and hands them over; everything the designer does goes
// through OnButtonEvent, OnInputEvent and the per-frame mouse and arrow keys.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/EditorStats.h"
#include "runtime/core/Behaviour.h"
#include "runtime/input/Input.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace Velmora::Runtime

namespace Velmora::Util {
class SpriteImport;
}

namespace Mosslight::MapEditor {

class Block;

class Editor final : public Velmora::Runtime::Cloneable<Editor, Velmora::Runtime::Behaviour> {
public:
    static constexpr int RANK = 7;
    static constexpr int WITH = 10;
    static constexpr int HEIGHT = 10;
    static constexpr int CELLS = RANK * WITH * HEIGHT;
    // Deals the STATS button plays, from seed 1.
    static constexpr int STATS_RUNS = 20;

    static inline Editor* _instance = nullptr;

    // The test play's hand-over to the game flow: the scene it loads next to the editor, what
    // puts the layout into the flow's parameters (GameManager.Param.mapData and typeCount),
    // and what to do once that scene has loaded and the editor is hidden.
    struct Param {
        static inline std::string scene = "InGame";
        static inline std::function<void(const std::string& mapData, int typeCount)> handOver;
        static inline std::function<void()> started;
    };

    std::vector<Block*> _blocks;
    Block* _selectedBlock = nullptr;
    int _selectedType = -1;
    std::vector<Velmora::Runtime::Button*> _buttons;
    std::unordered_map<std::string, Velmora::Runtime::Button*> _buttonSet;
    Velmora::Util::SpriteImport* _blockSprite = nullptr;
    Velmora::Runtime::Text* _description = nullptr;
    Velmora::Runtime::GameObject* _ingamePannel = nullptr;
    Velmora::Runtime::RectTransform* _t = nullptr;

    static const std::map<std::string, int> BLOCK_TYPE_MAP;
    static const std::map<int, std::string> BLOCK_PROPERTY_DESC;

    std::array<bool, RANK> _selectedLayer{true, false, false, false, false, false, false};
    std::array<bool, RANK> _selectedGrid{true, true, true, true, true, true, true};
    int _topLayer = 1;
    std::string _inputFileName;
    std::string _outputFileName;
    std::string _blockTypeCnt;
    bool _mouseDown = false;

    // The message line's two colours.
    static constexpr Velmora::Runtime::Color MESSAGE_INFO = {1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Velmora::Runtime::Color MESSAGE_ERROR = {1.0f, 0.25f, 0.25f, 1.0f};

    // Makes the editor's screen object active again (after a test play).
    static void Show();

    // The handler of every button on the screen, by the button's object name.
    void OnButtonEvent(Velmora::Runtime::Button* button);
    void OnButtonEvent(const std::string& name);
    // An input field's text changed: stored by the field's name.
    void OnInputEvent(Velmora::Runtime::InputField* inputField);

    // Where maps are read and written: "text/maps" under the first resources folder (the
    // source tree's assets, or MOSSLIGHT_RESOURCES).
    [[nodiscard]] static std::string MapsFolder();
    // Whether `name` can be a map's file name on its own: no folder part, no "..", no
    // character a file name cannot hold.
    [[nodiscard]] static bool IsPlainFileName(const std::string& name);
    // The name the next SAVE of `_outputFileName` writes (with its ".txt").
    [[nodiscard]] std::string SaveFileName() const;
    // The catalogue name of a value's picture; empty for an empty cell or an unknown value.
    [[nodiscard]] static std::string BlockSpriteName(int value);
    // The cell at layer `z`, row `y`, column `x` (editor layer z + 1).
    [[nodiscard]] Block* At(int z, int y, int x) const;
    [[nodiscard]] const std::string& Description() const;
    [[nodiscard]] Velmora::Runtime::Color DescriptionColor() const;
    [[nodiscard]] const EditorStats& Stats() const { return _stats; }

    std::string GenerateMapData() const;
    std::string GetMapInfoString() const;
    bool ValidateData();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Save();
    void Load(const std::optional<std::vector<std::string>>& lines);
    void SetDescription(const std::string& text, Velmora::Runtime::Color color);
    void RefreshLayer();
    void RefreshGrid();
    void ShiftLeft();
    void ShiftUp();
    void ShiftRight();
    void ShiftDown();
    // The whole top layer one cell over: each cell takes its neighbour at (dx, dy).
    void ShiftLayer(int dx, int dy);
    void Clear();
    void RevertSelectedType();
    void SelectBlock();
    void DeselectBlock();
    void OnDrag(Velmora::Runtime::ScreenPoint position);
    Block* GetBlockAtPosition(Velmora::Runtime::ScreenPoint point) const;
    Velmora::Runtime::SpriteHandle GetBlockBaseSprite(int value) const;
    void Paint(Block& block, int value, int positionType) const;
    void PlayTest();
    void RunStats();
    void PollStats();

    EditorStats _stats;
};

}  // namespace Mosslight::MapEditor
