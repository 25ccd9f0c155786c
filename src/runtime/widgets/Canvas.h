// A screen-space layer of widgets over the board: the HUD, the tray, the popups, the
// editor's grid. Its rectangle is the whole 720 x 1280 reference frame (the render device
// scales the frame to the window). Canvases are drawn after the world, in order of their sort
// order (then the one made first); inside a canvas, parents are drawn before their children
// and children in their order, so the last sibling is on top. A canvas nested in another is
// drawn as a canvas of its own, by its own sort order.
#pragma once

#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Listed.h"
#include "runtime/core/Vector.h"

namespace Velmora::Runtime {

class Camera;

class Canvas final : public Cloneable<Canvas, Component>, public Listed<Canvas> {
public:
    // A new object with a canvas whose rectangle covers the frame (or its parent widget).
    static Canvas* Create(std::string name, int sortOrder = 0, GameObject* parent = nullptr);

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool IsActiveAndEnabled() const;

    [[nodiscard]] int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

private:
    bool _enabled = true;
    int _sortOrder = 0;
};

// Where a world point (a tile on the board) shows on the canvas: canvas space (origin at
// the bottom-left of the frame, y up), depth 0. Give it to a widget's transform to put the
// widget over the tile: slot->GetTransform().SetPosition(WorldToCanvas(*camera, tilePos)).
[[nodiscard]] Vector3 WorldToCanvas(const Camera& camera, Vector3 worldPosition);

}  // namespace Velmora::Runtime
