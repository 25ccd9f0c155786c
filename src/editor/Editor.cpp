// The editor's set-up, its buttons and its per-frame mouse and keys; see Editor.h.
#include "editor/Editor.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "editor/Block.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "util/NumberText.h"

namespace Mosslight::MapEditor {

using namespace Velmora::Runtime;

namespace {

// The layer number of "LAYER_3" / "GRID_3" behind `prefix`, or 0.
int LayerOf(const std::string& name, std::string_view prefix) {
    // One character must follow the prefix, so "LAYER_12" gives 0. So do "LAYER_8" and "LAYER_A",
    // which leaves "LAYER_A" to its own branch in OnButtonEvent.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '7' ? digit - '0' : 0;
}

GameObject* Marker(Button* button) {
    GameObject* object = button ? button->GetGameObject() : nullptr;
    return object && object->ChildCount() > 0 ? object->Child(0) : nullptr;
}

}  // namespace

void Editor::Awake() {
    _instance = this;
    if (_ingamePannel) _ingamePannel->SetActive(true);

    // At finds a cell by its index in _blocks, so the order built here matters: layer by layer,
    // then row by row, with 100 cells in each layer. A child without a Block is left out and moves
    // every later index down by one.
    _blocks.clear();
    GameObject* layers =
        _t && _t->GetGameObject()->ChildCount() > 0 ? _t->GetGameObject()->Child(0) : nullptr;
    for (std::size_t z = 0; layers && z < layers->ChildCount(); ++z) {
        GameObject* layer = layers->Child(z);
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
            if (auto* block = layer->Child(i)->GetComponent<Block>()) {
                block->SetLayer(static_cast<int>(z) + 1);
                _blocks.push_back(block);
            }
        }
    }
    for (Block* block : _blocks) Paint(*block, 0, 0);

    _buttons = GetGameObject()->GetComponentsInChildren<Button>(true);
    for (Button* button : _buttons) {
        // The object's name decides what a button does. Of two buttons with one name both react,
        // but _buttonSet keeps the later one, and only its marker is switched on.
        button->onClick.AddListener([this, button] { OnButtonEvent(button); });
        _buttonSet[button->GetGameObject()->Name()] = button;
    }
    for (InputField* field : GetGameObject()->GetComponentsInChildren<InputField>(true)) {
        field->onValueChanged.AddListener(
            [this, field](const std::string&) { OnInputEvent(field); });
    }

    // Both calls need what was built above: the markers are looked up in _buttonSet, the grid
    // images through _blocks and the layer given to each cell.
    RefreshLayer();
    RefreshGrid();
    if (_ingamePannel) _ingamePannel->SetActive(false);
}

void Editor::Show() {
    if (_instance) _instance->GetGameObject()->SetActive(true);
}

void Editor::OnDisable() {
    // Leaving the editor (a test play, another scene) stops the statistics.
    _stats.Cancel();
    // The release may come while the editor is inactive, and a stale true would go on painting
    // when it returns.
    _mouseDown = false;
}

void Editor::OnDestroy() {
    _stats.Cancel();
    // Another editor that has registered since then keeps its entry.
    if (_instance == this) _instance = nullptr;
}

void Editor::OnButtonEvent(Button* button) {
    if (button) OnButtonEvent(button->GetGameObject()->Name());
}

void Editor::OnButtonEvent(const std::string& name) {
    // Any button, and so any arrow key, puts the painting tool down first; a tool button then
    // picks up its own. The picked cell stays, which lets a freshly painted cell be nudged with
    // the arrows.
    RevertSelectedType();
    if (const auto tool = BLOCK_TYPE_MAP.find(name); tool != BLOCK_TYPE_MAP.end()) {
        _selectedType = tool->second;
        if (const auto found = _buttonSet.find(name); found != _buttonSet.end()) {
            if (GameObject* marker = Marker(found->second)) marker->SetActive(true);
        }
        const auto desc = BLOCK_PROPERTY_DESC.find(_selectedType);
        SetDescription(desc != BLOCK_PROPERTY_DESC.end() ? desc->second : "", MESSAGE_INFO);
    } else if (name == "CLEAR") {
        Clear();
    } else if (name == "LEFT") {
        // With a picked cell the four directions move that cell's picture by half a cell; without
        // one they move the whole top layer by a full cell.
        if (_selectedBlock)
            _selectedBlock->ShiftLeft();
        else
            ShiftLeft();
    } else if (name == "RIGHT") {
        if (_selectedBlock)
            _selectedBlock->ShiftRight();
        else
            ShiftRight();
    } else if (name == "UP") {
        if (_selectedBlock)
            _selectedBlock->ShiftUp();
        else
            ShiftUp();
    } else if (name == "DOWN") {
        if (_selectedBlock)
            _selectedBlock->ShiftDown();
        else
            ShiftDown();
    } else if (const int layer = LayerOf(name, "LAYER_"); layer > 0) {
        _selectedLayer[layer - 1] = !_selectedLayer[layer - 1];
        RefreshLayer();
    } else if (name == "LAYER_A") {
        // One hidden layer is enough to show all seven; only when all are shown does this hide
        // them all. With layer 1 alone shown, the first press shows 2 to 7 as well.
        const bool anyHidden = std::ranges::find(_selectedLayer, false) != _selectedLayer.end();
        _selectedLayer.fill(anyHidden);
        RefreshLayer();
    } else if (const int grid = LayerOf(name, "GRID_"); grid > 0) {
        _selectedGrid[grid - 1] = !_selectedGrid[grid - 1];
        RefreshGrid();
    } else if (name == "GRID_A") {
        const bool anyOff = std::ranges::find(_selectedGrid, false) != _selectedGrid.end();
        _selectedGrid.fill(anyOff);
        RefreshGrid();
    } else if (name == "VALIDATE") {
        ValidateData();
    } else if (name == "PLAY") {
        PlayTest();
    } else if (name == "SAVE") {
        Save();
    } else if (name == "LOAD") {
        Load(std::nullopt);
    } else if (name == "STATS") {
        RunStats();
    }
}

void Editor::OnInputEvent(InputField* inputField) {
    if (!inputField) return;
    const std::string& name = inputField->GetGameObject()->Name();
    // The text is kept as typed and checked only where it is used: the count by ValidateData and
    // RunStats, the names by Load and Save.
    if (name == "BLOCK_TYPE")
        _blockTypeCnt = inputField->GetText();
    else if (name == "INPUT_FN")
        _inputFileName = inputField->GetText();
    else if (name == "OUTPUT_FN")
        _outputFileName = inputField->GetText();
}

void Editor::Update() {
    const Input& input = Input::Main();
    const bool pressed = input.GetMouseButtonDown(0);
    if (pressed) _mouseDown = true;
    if (input.GetMouseButtonUp(0)) _mouseDown = false;

    if (input.GetMouseButtonUp(1)) {
        RevertSelectedType();
        DeselectBlock();
        SetDescription(GetMapInfoString(), MESSAGE_INFO);
    }

    // While a name or the count is being typed, the arrows belong to the field.
    if (!InputField::Focused()) {
        if (input.GetKeyDown(KeyCode::DownArrow)) OnButtonEvent(std::string("DOWN"));
        if (input.GetKeyDown(KeyCode::UpArrow)) OnButtonEvent(std::string("UP"));
        if (input.GetKeyDown(KeyCode::LeftArrow)) OnButtonEvent(std::string("LEFT"));
        if (input.GetKeyDown(KeyCode::RightArrow)) OnButtonEvent(std::string("RIGHT"));
    }

    // A press and its release within one frame is still a click on the cell under it.
    if (_mouseDown || pressed) OnDrag(input.MousePosition());

    // Polled last, and in each frame of a run, so the progress text replaces other messages set in
    // the same frame.
    PollStats();
}

void Editor::SetDescription(const std::string& text, Color color) {
    if (!_description) return;
    _description->SetText(text);
    _description->SetColor(color);
}

const std::string& Editor::Description() const {
    static const std::string none;
    return _description ? _description->GetText() : none;
}

Color Editor::DescriptionColor() const {
    return _description ? _description->GetColor() : MESSAGE_INFO;
}

void Editor::PlayTest() {
    if (!ValidateData()) return;
    // ValidateData has just parsed the same text and returns false when that fails, so the result
    // can be read without a test.
    const int count = *Velmora::Util::NumberText::ParseInt32(_blockTypeCnt);
    // Handed over before loading is asked for, so that the layout is in place when the new scene
    // starts.
    if (Param::handOver) Param::handOver(GenerateMapData(), count);
    const auto load = SceneManager::LoadSceneAsync(Param::scene, LoadSceneMode::Additive);
    if (!load) {
        SetDescription("테스트 플레이 실패 : " + Param::scene, MESSAGE_ERROR);
        return;
    }
    // The editor stays on screen until the scene has loaded. The callback goes through _instance
    // and not through this, since the editor may be destroyed while the load runs, and OnDestroy
    // clears the pointer.
    load->OnCompleted([] {
        if (!_instance) return;
        _instance->GetGameObject()->SetActive(false);
        if (Param::started) Param::started();
    });
}

void Editor::RunStats() {
    const auto count = Velmora::Util::NumberText::ParseInt32(_blockTypeCnt);
    if (!count) {
        SetDescription("데이터 검증 실패!! - 블럭 타입 개수 오류 : " + _blockTypeCnt,
                       MESSAGE_ERROR);
        return;
    }
    StatsRequest request;
    request.mapText = GenerateMapData();
    request.types = *count;
    request.runs = STATS_RUNS;
    // One core stays with the editor, so that it keeps drawing while the deals run.
    request.threads = std::max(2u, std::thread::hardware_concurrency()) - 1;
    // The thread count is at least 1: 8 cores give 7, while 1 core or an unknown count (0) is
    // raised to 2 and gives 1. Start ends a run still going and waits for it, so a second press
    // begins again from deal 0.
    _stats.Start(std::move(request));
    SetDescription("STATS 0 / " + std::to_string(STATS_RUNS), MESSAGE_INFO);
}

void Editor::PollStats() {
    // The outcome is moved out, so the verdict or the error is written once and stays until the
    // next message.
    if (std::optional<EditorStats::Outcome> outcome = _stats.TakeOutcome()) {
        if (outcome->summary)
            SetDescription(EditorStats::Verdict(*outcome->summary), MESSAGE_INFO);
        else
            SetDescription("STATS : " + outcome->error, MESSAGE_ERROR);
        return;
    }
    if (_stats.Running()) {
        SetDescription(
            "STATS " + std::to_string(_stats.Done()) + " / " + std::to_string(_stats.Total()),
            MESSAGE_INFO);
    }
}

}  // namespace Mosslight::MapEditor
