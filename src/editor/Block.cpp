// The editor's cell; see Block.h.
#include "editor/Block.h"

#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Mosslight::MapEditor {

using namespace Velmora::Runtime;

namespace {
// Shows one cell of the map editor: a picture, an optional label and one of four positions.
// Position 1 is the origin, 2 lies HALF_WIDTH to the left, 3 lies HALF_HEIGHT up, and 4 is both.
// The Shift methods step between these through SetPositionBlockType, which records the number and
// moves the picture.
constexpr Color PICKED = {1.0f, 0.0f, 1.0f, 1.0f};
}  // namespace

void Block::Awake() {
    GameObject& object = *GetGameObject();
    // Child order matters: picture first, label second. References already set are kept.
    if (!_image && object.ChildCount() > 0) _image = object.Child(0)->GetComponent<Image>();
    if (!_label && object.ChildCount() > 1) _label = object.Child(1)->GetComponent<Text>();
}

void Block::SetBlockType(int inType, SpriteHandle sp) {
    _blockType = inType;
    if (!_image) return;
    // Test sp before the next line moves it away. An empty handle hides the picture's object.
    _image->GetGameObject()->SetActive(sp != nullptr);
    _image->SetSprite(std::move(sp));
}

void Block::SetPositionBlockType(int inType) {
    // Recorded before the image check, so shifts keep track even without a picture.
    _positionType = inType;
    if (!_image) return;
    Vector2 offset;
    switch (inType) {
        case 1:
            offset = {0.0f, 0.0f};
            break;
        case 2:
            offset = {-HALF_WIDTH, 0.0f};
            break;
        case 3:
            offset = {0.0f, HALF_HEIGHT};
            break;
        case 4:
            offset = {-HALF_WIDTH, HALF_HEIGHT};
            break;
        default:
            // Any other number stays recorded but moves nothing, and the Shift methods then ignore
            // it.
            return;
    }
    _image->GetRectTransform().SetAnchoredPosition(offset);
}

void Block::SetSelected() {
    if (_image) _image->SetColor(PICKED);
}

void Block::Revert() {
    if (_image) _image->SetColor(Color::White());
}

void Block::ShiftRight() {
    // Undoes the left offset and keeps the height: 2 becomes 1, 4 becomes 3. Positions 1 and 3 are
    // already rightmost, so repeated calls change nothing.
    if (_positionType == 2)
        SetPositionBlockType(1);
    else if (_positionType == 4)
        SetPositionBlockType(3);
}

void Block::ShiftLeft() {
    if (_positionType == 1)
        SetPositionBlockType(2);
    else if (_positionType == 3)
        SetPositionBlockType(4);
}

void Block::ShiftUp() {
    // From 1, ShiftUp gives 3, and ShiftLeft then gives 4, at (-HALF_WIDTH, HALF_HEIGHT).
    if (_positionType == 1)
        SetPositionBlockType(3);
    else if (_positionType == 2)
        SetPositionBlockType(4);
}

void Block::ShiftDown() {
    if (_positionType == 3)
        SetPositionBlockType(1);
    else if (_positionType == 4)
        SetPositionBlockType(2);
}

}  // namespace Mosslight::MapEditor
