// Widget drawing order; see CanvasWalk.h.
#include "runtime/widgets/CanvasWalk.h"

#include <algorithm>

#include "runtime/core/World.h"

namespace Velmora::Runtime {

CanvasWalk::CanvasWalk(const World& world) {
    for (std::size_t i = 0; i < Canvas::ListedCount(); ++i) {
        Canvas* canvas = Canvas::ListedAt(i);
        const GameObject* object = canvas->GetGameObject();
        if (!object || &object->GetWorld() != &world || object->IsDestroyed()) continue;
        if (!canvas->Enabled()) continue;
        // Disabled nested canvases are drawn as part of their parent canvas.
        _canvasObjects.push_back(object);
        if (object->ActiveInHierarchy()) _canvases.push_back(canvas);
    }
    std::sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
        return a->ListedOrder() < b->ListedOrder();
    });
}

}  // namespace Velmora::Runtime
