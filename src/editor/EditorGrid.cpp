// The editor's grid: shown layers and grids, picking and painting cells under the pointer,
// and moving the top layer's content; see Editor.h.
#include <array>

#include "editor/Block.h"
#include "editor/Editor.h"
#include "runtime/core/GameObject.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"

namespace Mosslight::MapEditor {

using namespace Velmora::Runtime;

namespace {

void ShowMarker(const std::unordered_map<std::string, Button*>& buttons, const std::string& name,
                bool shown) {
    const auto found = buttons.find(name);
    if (found == buttons.end()) return;
    GameObject* object = found->second->GetGameObject();
    if (object->ChildCount() > 0) object->Child(0)->SetActive(shown);
}

}  // namespace

Block* Editor::At(int z, int y, int x) const {
    // Indices start at 0: z 1, y 2, x 3 is cell 1 * 100 + 2 * 10 + 3 = 123. Without the range
    // test, column 10 would land on the first cell of the next row, and ShiftLayer does ask for
    // such neighbours. The size test covers a grid with fewer cells.
    if (z < 0 || z >= RANK || y < 0 || y >= HEIGHT || x < 0 || x >= WITH) return nullptr;
    const auto index = static_cast<std::size_t>(z * WITH * HEIGHT + y * WITH + x);
    return index < _blocks.size() ? _blocks[index] : nullptr;
}

void Editor::Paint(Block& block, int value, int positionType) const {
    block.SetBlockType(value, GetBlockBaseSprite(value));
    block.SetPositionBlockType(positionType);
}

void Editor::RefreshLayer() {
    GameObject* layers =
        _t && _t->GetGameObject()->ChildCount() > 0 ? _t->GetGameObject()->Child(0) : nullptr;
    for (int n = 1; n <= RANK; ++n) {
        const bool shown = _selectedLayer[n - 1];
        ShowMarker(_buttonSet, "LAYER_" + std::to_string(n), shown);
        if (layers && static_cast<std::size_t>(n - 1) < layers->ChildCount()) {
            layers->Child(n - 1)->SetActive(shown);
        }
        // The loop runs upwards, so the highest shown layer wins: with 1 and 3 shown, _topLayer is
        // 3. With none shown it keeps its last value.
        if (shown) _topLayer = n;
    }
}

void Editor::RefreshGrid() {
    for (int n = 1; n <= RANK; ++n) {
        const bool shown = _selectedGrid[n - 1];
        ShowMarker(_buttonSet, "GRID_" + std::to_string(n), shown);
        for (Block* block : _blocks) {
            if (block->Layer() != n) continue;
            if (auto* background = block->GetGameObject()->GetComponent<Image>()) {
                background->SetEnabled(shown);
            }
        }
    }
}

void Editor::RevertSelectedType() {
    if (_selectedType == -1) return;
    for (Button* button : _buttons) {
        GameObject* object = button->GetGameObject();
        // Limited to buttons under "Blocks", because other markers, such as those RefreshLayer
        // sets, show a lasting state and not the current tool.
        if (object->Parent() && object->Parent()->Name() == "Blocks" && object->ChildCount() > 0) {
            object->Child(0)->SetActive(false);
        }
    }
    _selectedType = -1;
}

void Editor::DeselectBlock() {
    if (_selectedBlock) _selectedBlock->Revert();
    _selectedBlock = nullptr;
}

void Editor::SelectBlock() {
    if (!_selectedBlock) return;
    _selectedBlock->SetSelected();
    // Painting puts the tile on the cell itself; a half-cell shift is made afterwards.
    if (_selectedType != -1) Paint(*_selectedBlock, _selectedType, _selectedType == 0 ? 0 : 1);
    // Looked up after painting, so the text describes the value the cell has now.
    const auto desc = BLOCK_PROPERTY_DESC.find(_selectedBlock->BlockType());
    SetDescription(desc != BLOCK_PROPERTY_DESC.end() ? desc->second : "", MESSAGE_INFO);
}

void Editor::OnDrag(ScreenPoint position) {
    DeselectBlock();
    _selectedBlock = GetBlockAtPosition(position);
    if (_selectedBlock) SelectBlock();
}

Block* Editor::GetBlockAtPosition(ScreenPoint point) const {
    if (_blocks.empty()) return nullptr;
    const Rect first = _blocks.front()->GetGameObject()->GetComponent<RectTransform>()->LocalRect();
    const float w = first.w;
    const float h = first.h;
    // Runs backwards, so that where half-shifted tiles overlap the later cell is found first.
    for (auto it = _blocks.rbegin(); it != _blocks.rend(); ++it) {
        Block* block = *it;
        if (block->Layer() != _topLayer) continue;
        // Without a tool only a filled cell can be picked; with one, empty cells count too, since
        // they are to be painted.
        if (_selectedType == -1 && block->BlockType() == 0) continue;
        auto* rect = block->GetGameObject()->GetComponent<RectTransform>();
        Vector2 local = rect->ScreenToLocal(point);
        // Moves the origin from the cell's centre to its lower left corner. In a cell 28 wide,
        // position 1 then accepts x from 0 up to but not including 28, and position 2 or 4 from
        // -14 up to 14, where the shifted picture lies.
        local.x += w / 2.0f;
        local.y += h / 2.0f;
        float left = 0.0f;
        float bottom = 0.0f;
        const int position = block->PositionType();
        if (position == 2 || position == 4) left -= w / 2.0f;
        if (position == 3 || position == 4) bottom += h / 2.0f;
        if (local.x >= left && local.x < left + w && local.y >= bottom && local.y < bottom + h) {
            return block;
        }
    }
    return nullptr;
}

void Editor::ShiftLayer(int dx, int dy) {
    DeselectBlock();
    const int z = _topLayer - 1;
    // The new contents are gathered before any cell is written. In place, a shift to the right
    // would copy column 0 into 1, then the new 1 into 2, and fill the row with one value. A cell
    // whose neighbour lies off the grid becomes empty, and what leaves the edge is gone.
    std::array<std::pair<int, int>, WITH * HEIGHT> next{};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WITH; ++x) {
            const Block* from = At(z, y + dy, x + dx);
            next[static_cast<std::size_t>(y * WITH + x)] =
                from ? std::pair{from->BlockType(), from->PositionType()} : std::pair{0, 0};
        }
    }
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WITH; ++x) {
            if (Block* to = At(z, y, x)) {
                const auto [value, position] = next[static_cast<std::size_t>(y * WITH + x)];
                Paint(*to, value, position);
            }
        }
    }
}

void Editor::ShiftLeft() {
    // The offset names the cell read from, so it points against the movement: taking the right
    // neighbour moves the content left.
    ShiftLayer(1, 0);
}
void Editor::ShiftRight() {
    ShiftLayer(-1, 0);
}
void Editor::ShiftUp() {
    // Row 0 is the top row, so moving up takes from row y + 1.
    ShiftLayer(0, 1);
}
void Editor::ShiftDown() {
    ShiftLayer(0, -1);
}

void Editor::Clear() {
    DeselectBlock();
    // Empties hidden layers too; the count and the file names stay.
    for (Block* block : _blocks) Paint(*block, 0, 0);
    SetDescription("", MESSAGE_INFO);
}

}  // namespace Mosslight::MapEditor
