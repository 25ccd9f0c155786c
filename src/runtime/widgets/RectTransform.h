// Where a widget sits on its canvas: anchors in its parent's rectangle, the position of its
// pivot from those anchors, the size it adds to them, and its pivot. Canvas space is the
// 720 x 1280 reference frame in canvas units with the origin at the bottom-left and y up;
// screen space is the same frame with y down (what touches and the render device use).
//
// The object's transform follows the layout: its position is the pivot's place (relative
// to the parent widget's pivot, or in canvas space for a widget with no widget parent), so
// the world position of any widget is its pivot in canvas space. Moving a widget through its
// transform (a tray slot flown to a tile, a coin in flight) is taken into the anchored
// position the next time the layout is read; the object's local scale scales the widget
// about its pivot.
#pragma once

#include <cstdint>

#include <array>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Vector.h"
#include "runtime/input/Input.h"
#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {

class RectTransform final : public Cloneable<RectTransform, Component> {
public:
    RectTransform() = default;
    // A clone keeps the layout; its transform is placed from it on first use.
    RectTransform(const RectTransform& other);

    // The object's layout rectangle, added when it has none.
    static RectTransform* Of(GameObject& object);
    // A new object with a layout rectangle (a widget), under `parent`.
    static RectTransform* Create(std::string name, GameObject* parent);

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    // The pivot's place relative to the anchors' reference point, in the parent's units.
    [[nodiscard]] Vector2 AnchoredPosition();
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    // Pins the widget to one point of its parent (both anchors there).
    void SetAnchor(Vector2 point) { SetAnchors(point, point); }
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);
    // Anchors, pivot, size and place at once.
    void Place(Vector2 anchor, Vector2 pivot, Vector2 anchoredPosition, Vector2 size);
    // Fills the parent, less `inset` on every side.
    void Stretch(float inset = 0.0f);

    // The rectangle's own size (anchors' span plus the size delta), unscaled.
    [[nodiscard]] Vector2 Size() const;
    // Sets the size delta so that the rectangle is `size` whatever its anchors.
    void SetSize(Vector2 size);
    // The rectangle around the pivot in its own units, y up: x, y is the bottom-left corner.
    [[nodiscard]] Rect LocalRect() const;

    // Canvas space (origin bottom-left, y up, canvas units), scales of the parents applied.
    [[nodiscard]] Vector2 CanvasPosition();
    // Bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector2, 4> CanvasCorners();
    // The rectangle on screen (y down), as the widget is drawn when nothing animates it.
    [[nodiscard]] Rect ScreenRect();
    [[nodiscard]] bool ContainsScreenPoint(ScreenPoint point) {
        return ScreenRect().Contains(point.x, point.y);
    }
    // A screen point in the rectangle's own units, from its pivot, y up.
    [[nodiscard]] Vector2 ScreenToLocal(ScreenPoint point);

    // Brings the transform in line with the layout (adopting a move made through the
    // transform since the last call). The parents are brought in line first.
    void Sync();
    // The same for a widget whose parents are in line already (a walk from the canvas down).
    void SyncSelf();

    [[nodiscard]] static Vector2 ScreenToCanvas(ScreenPoint point);
    [[nodiscard]] static ScreenPoint CanvasToScreen(Vector2 point);

private:
    RectTransform* ParentRect() const;
    // Size and pivot of the rectangle the anchors refer to, and whether it is a widget's.
    void ParentFrame(Vector2& size, Vector2& pivot, bool& widgetParent) const;
    [[nodiscard]] Vector2 ReadPlace(bool widgetParent) const;
    void WritePlace(Vector2 place, bool widgetParent);
    // After a change of size, anchors or pivot: this one and the widgets below follow.
    void Relayout();
    static void RelayoutChildren(GameObject& object);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition{};
    // What the last sync wrote: the transform's local position, the place it meant, and
    // under which parent.
    bool _synced = false;
    Vector3 _writtenLocal{};
    Vector2 _writtenPlace{};
    const GameObject* _writtenParent = nullptr;
    // The parent's rectangle as last looked up, whose it is (by instance id, as an object at
    // a reused address is another object) and how many components it had: every size and
    // place asks for it, and the look-up by type cost more than the layout.
    mutable RectTransform* _parentRect = nullptr;
    mutable std::uint64_t _parentRectOf = 0;
    mutable std::size_t _parentComponents = 0;
};

}  // namespace Velmora::Runtime
