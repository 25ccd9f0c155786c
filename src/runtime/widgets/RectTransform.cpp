// Widget layout; see RectTransform.h.
#include "runtime/widgets/RectTransform.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/render/RenderDevice.h"

namespace Velmora::Runtime {

namespace {

// Converts between a widget's layout (anchors, pivot, size delta, anchored position) and the
// position of its transform. SyncSelf is the meeting point: it compares the transform with what it
// last wrote, takes an outside move into the anchored position, then writes the resulting place.
// Setters sync first, change the layout and write it again, taking the child widgets along where
// size, anchors or pivot may have changed. Sizes are not stored but worked out from the parents on
// each request.
constexpr Vector2 FRAME_SIZE{static_cast<float>(REFERENCE_WIDTH),
                             static_cast<float>(REFERENCE_HEIGHT)};

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

// The sync record and the parent cache are left at their defaults. With _synced false, the clone's
// first sync writes its place without reading the transform's position as a move.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform, Component>(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _sizeDelta(other._sizeDelta),
      _anchoredPosition(other._anchoredPosition) {}

RectTransform* RectTransform::Of(GameObject& object) {
    if (auto* found = object.GetComponent<RectTransform>()) return found;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    return object ? object->AddComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ScreenToCanvas(ScreenPoint point) {
    // The flip is its own inverse, so both conversions share it: in a frame 1280 high, screen y
    // 280 is canvas y 1000 and back.
    return {point.x, FRAME_SIZE.y - point.y};
}

ScreenPoint RectTransform::CanvasToScreen(Vector2 point) {
    return {point.x, FRAME_SIZE.y - point.y};
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* object = GetGameObject();
    GameObject* parent = object ? object->Parent() : nullptr;
    if (!parent) return nullptr;
    // A component lives as long as its object and goes only with it: a parent found with a
    // rectangle keeps it, one found without has none until it has more components.
    if (_parentRectOf == parent->InstanceId() &&
        (_parentRect || _parentComponents == parent->ComponentCount())) {
        return _parentRect;
    }
    _parentRect = parent->GetComponent<RectTransform>();
    _parentRectOf = parent->InstanceId();
    _parentComponents = parent->ComponentCount();
    return _parentRect;
}

void RectTransform::ParentFrame(Vector2& size, Vector2& pivot, bool& widgetParent) const {
    if (const RectTransform* parent = ParentRect()) {
        size = parent->Size();
        pivot = parent->_pivot;
        widgetParent = true;
        return;
    }
    size = FRAME_SIZE;
    // A zero pivot puts the origin at the frame's bottom-left, so places without a widget parent
    // come out directly in canvas space.
    pivot = {0.0f, 0.0f};
    widgetParent = false;
}

Vector2 RectTransform::Size() const {
    Vector2 parentSize;
    Vector2 parentPivot;
    bool widgetParent = false;
    ParentFrame(parentSize, parentPivot, widgetParent);
    // Anchors 0 to 1 in a parent 720 wide with a delta of -20 give 700; with equal anchors the
    // size is the delta alone.
    return Mul(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    Sync();
    Vector2 parentSize;
    Vector2 parentPivot;
    bool widgetParent = false;
    ParentFrame(parentSize, parentPivot, widgetParent);
    // Size solved for the delta: 300 wide with anchors 0 to 1 in a 720 parent stores -420.
    _sizeDelta = size - Mul(_anchorMax - _anchorMin, parentSize);
    Relayout();
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    // The pivot is the origin: a 100 x 40 rectangle with a centre pivot starts at -50, -20.
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ReadPlace(bool widgetParent) const {
    const Transform& t = GetTransform();
    const Vector3 p = widgetParent ? t.LocalPosition() : t.Position();
    return {p.x, p.y};
}

void RectTransform::WritePlace(Vector2 place, bool widgetParent) {
    Transform& t = GetTransform();
    if (widgetParent) {
        // The layout is flat, so the transform's own z is kept.
        t.SetLocalPosition({place.x, place.y, t.LocalPosition().z});
    } else {
        t.SetPosition({place.x, place.y, t.Position().z});
    }
}

void RectTransform::SyncSelf() {
    GameObject* object = GetGameObject();
    if (!object) return;
    Vector2 parentSize;
    Vector2 parentPivot;
    bool widgetParent = false;
    ParentFrame(parentSize, parentPivot, widgetParent);
    const Vector2 minLocal = Mul(_anchorMin - parentPivot, parentSize);
    const Vector2 maxLocal = Mul(_anchorMax - parentPivot, parentSize);
    // The own pivot picks the point between the anchors: anchors 0 to 1 in a 720 wide parent with
    // a centre pivot span -360 to 360, so pivot 0.5 gives 0 and pivot 0 gives -360.
    const Vector2 reference = minLocal + Mul(maxLocal - minLocal, _pivot);
    if (_synced) {
        if (object->Parent() != _writtenParent) {
            // Moved to another parent: keep the place it was given there.
            _anchoredPosition = ReadPlace(widgetParent) - reference;
        } else if (!(GetTransform().LocalPosition() == _writtenLocal)) {
            // Moved through its transform since the last sync.
            _anchoredPosition = _anchoredPosition + (ReadPlace(widgetParent) - _writtenPlace);
        }
    }
    const Vector2 place = reference + _anchoredPosition;
    WritePlace(place, widgetParent);
    _writtenPlace = place;
    // Read back from the transform, because for a world place the local position is worked out
    // there, and the next comparison is exact.
    _writtenLocal = GetTransform().LocalPosition();
    _writtenParent = object->Parent();
    _synced = true;
}

void RectTransform::Sync() {
    // The climb stops at the first parent without a rectangle; a widget below such an object is
    // laid out against the whole frame.
    if (RectTransform* parent = ParentRect()) parent->Sync();
    SyncSelf();
}

void RectTransform::Relayout() {
    SyncSelf();
    if (GameObject* object = GetGameObject()) RelayoutChildren(*object);
}

void RectTransform::RelayoutChildren(GameObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i);
        // Parents go before their children. The walk ends at a child without a rectangle, as
        // widgets under it do not depend on this size.
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->SyncSelf();
            RelayoutChildren(*child);
        }
    }
}

Vector2 RectTransform::AnchoredPosition() {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Absorbs a pending transform move before the new value replaces it. Otherwise a move of 10
    // followed by setting 50 would end at 60.
    Sync();
    _anchoredPosition = position;
    // Child widgets are placed from this pivot and no size changes, so they need no new layout.
    SyncSelf();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, _anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Relayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    _pivot = pivot;
    // The anchored position stays, so the rectangle shifts about it: 100 wide on point anchors,
    // going from pivot 0.5 to 0 moves its left edge from -50 to 0.
    Relayout();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Sync();
    _sizeDelta = sizeDelta;
    Relayout();
}

void RectTransform::Place(Vector2 anchor, Vector2 pivot, Vector2 anchoredPosition, Vector2 size) {
    Sync();
    _anchorMin = anchor;
    _anchorMax = anchor;
    _pivot = pivot;
    _sizeDelta = size;
    _anchoredPosition = anchoredPosition;
    Relayout();
}

void RectTransform::Stretch(float inset) {
    Sync();
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    // The inset counts twice per axis: 10 takes 20 off the size, which leaves 10 on each side with
    // a centre pivot.
    _sizeDelta = {-2.0f * inset, -2.0f * inset};
    _anchoredPosition = {0.0f, 0.0f};
    Relayout();
}

Vector2 RectTransform::CanvasPosition() {
    Sync();
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

std::array<Vector2, 4> RectTransform::CanvasCorners() {
    Sync();
    const Rect r = LocalRect();
    const Transform& t = GetTransform();
    auto corner = [&](float x, float y) {
        const Vector3 p = t.TransformPoint({x, y, 0.0f});
        return Vector2{p.x, p.y};
    };
    return {corner(r.x, r.y), corner(r.x, r.y + r.h), corner(r.x + r.w, r.y + r.h),
            corner(r.x + r.w, r.y)};
}

Rect RectTransform::ScreenRect() {
    const std::array<Vector2, 4> corners = CanvasCorners();
    // The corners may be turned or mirrored by the transforms, so this takes the upright box
    // around all four.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // The highest canvas y becomes the top edge: corners from 100 to 300 in a 1280 high frame give
    // y 980 and height 200.
    return Rect{minX, FRAME_SIZE.y - maxY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::ScreenToLocal(ScreenPoint point) {
    Sync();
    const Vector3 local = GetTransform().InverseTransformPoint(
        {point.x, FRAME_SIZE.y - point.y, GetTransform().Position().z});
    return {local.x, local.y};
}

}  // namespace Velmora::Runtime
