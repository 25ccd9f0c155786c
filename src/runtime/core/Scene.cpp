// A scene's roots, read by the drawing backend and by searches.
#include "runtime/core/Scene.h"

#include "runtime/core/GameObject.h"

namespace Velmora::Runtime {

Scene::~Scene() = default;

GameObject* Scene::Root(std::size_t index) const {
    return index < _roots.size() ? _roots[index].get() : nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

}  // namespace Velmora::Runtime
