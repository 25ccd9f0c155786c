// The order in which widgets are drawn, which is also the order in which touches find them
// (the last drawn is on top): canvases by sort order, then the one made first; in a canvas,
// an object before its children, children in their order. Nested canvases are walked on
// their own. Inactive objects are skipped with everything under them.
#pragma once

#include <algorithm>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Canvas.h"

namespace Velmora::Runtime {

class World;

class CanvasWalk {
public:
    // The active, enabled canvases of `world`, in drawing order.
    explicit CanvasWalk(const World& world);

    [[nodiscard]] const std::vector<Canvas*>& Canvases() const { return _canvases; }

    // enter(object) before an object's children; leave(object) after them.
    template <class Enter, class Leave>
    void Walk(const Canvas& canvas, Enter&& enter, Leave&& leave) const {
        if (GameObject* root = canvas.GetGameObject()) Visit(*root, enter, leave);
    }

private:
    template <class Enter, class Leave>
    void Visit(GameObject& object, Enter& enter, Leave& leave) const {
        if (!object.ActiveInHierarchy()) return;
        enter(object);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            GameObject* child = object.Child(i);
            if (std::find(_canvasObjects.begin(), _canvasObjects.end(), child) !=
                _canvasObjects.end()) {
                continue;
            }
            Visit(*child, enter, leave);
        }
        leave(object);
    }

    std::vector<Canvas*> _canvases;
    // A screen has a few canvases: a short list is looked through faster than a hash set
    // is built and asked, once per frame and once per widget.
    std::vector<const GameObject*> _canvasObjects;
};

}  // namespace Velmora::Runtime
