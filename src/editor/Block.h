// One cell of the level editor's grid: the grid background is the cell's own image, the
// tile picture its first child, a spare label its second. A cell knows its block value,
// its half-cell position type (1 to 4, 0 for none) and its editor layer (1 to 7).
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/render/GraphicsSprite.h"

namespace Velmora::Runtime {
class Image;
class Text;
}  // namespace Velmora::Runtime

namespace Mosslight::MapEditor {

class Block final : public Velmora::Runtime::Cloneable<Block, Velmora::Runtime::Behaviour> {
public:
    // Half a cell, in the cell's own units: how far a half-cell position moves the picture.
    static constexpr float HALF_WIDTH = 14.0f;
    static constexpr float HALF_HEIGHT = 19.0f;

    Velmora::Runtime::Image* _image = nullptr;
    Velmora::Runtime::Text* _label = nullptr;

    [[nodiscard]] int BlockType() const { return _blockType; }
    [[nodiscard]] int PositionType() const { return _positionType; }
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // The value, with the picture shown when there is one.
    void SetBlockType(int inType, Velmora::Runtime::SpriteHandle sp);
    // The position type, the picture moved to match (other values leave it where it is).
    void SetPositionBlockType(int inType);
    // Tints the picture magenta (picked) or white again.
    void SetSelected();
    void Revert();

    // Half-cell shifts of a picked cell; a position that cannot move that way stays.
    void ShiftRight();
    void ShiftLeft();
    void ShiftUp();
    void ShiftDown();

protected:
    void Awake() override;

private:
    int _blockType = 0;
    int _positionType = 0;
    int _layer = 1;
};

}  // namespace Mosslight::MapEditor
