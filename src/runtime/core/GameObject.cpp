// The scene tree: activation that flows down to children, re-parenting across scenes,
// sibling order (the popup on top is the last child), cloning a subtree, and the requests
// to destroy an object or keep it across scene loads.
#include "runtime/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/World.h"

namespace Velmora::Runtime {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : _world(world), _scene(scene), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go before the transform they may still look at.
    _children.clear();
    // Left to the implicit order, _transform, being declared last, would be destroyed before both
    // lists.
    _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    World* world = World::Current();
    if (!world) throw std::logic_error("GameObject::Create needs a running World");
    return world->CreateObject(std::move(name), parent);
}

// Under an inactive parent only the own flag changes here: PropagateActive finds the hierarchy
// state still false and returns, and the new flag takes effect when the parent is activated.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    PropagateActive();
}

void GameObject::PropagateActive() {
    // Reads the parent's stored state, so a parent must be updated before its children. An
    // unchanged result ends the walk here, since nothing below can have changed through this
    // object.
    const bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Runs after the new state is stored and before this object's lifecycle hooks, so components
    // that mirror the state are already current when a hook looks at them.
    TellComponentsChanged();
    // Indices, not iterators: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (auto* behaviour = _components[i]->AsBehaviour()) {
            behaviour->RefreshLifecycle();
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->PropagateActive();
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = this; node; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

// Hands ownership to the caller, who must put the object into another list or it dies with the
// returned pointer. The object has to be in its parent's or scene's list. _scene is left as it was
// for the caller to update.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<GameObject>& p) { return p.get() == this; });
    // Moved out before the erase, which then removes an empty slot instead of destroying the
    // object.
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    _parent = nullptr;
    _transform.MarkStale();
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent. A
    // cycle would leave the parent walks without an end.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: \"" + parent->Name() + "\" is inside \"" + _name +
                   "\" and cannot become its parent");
        return;
    }
    if (parent && &parent->_world != &_world) {
        Log::Error("SetParent: \"" + parent->Name() + "\" belongs to another world");
        return;
    }
    // Both world values are read while the old parent is still linked; after Detach they would be
    // computed without it.
    const Vector3 worldPosition = _transform.Position();
    const Vector3 worldScale = _transform.LossyScale();
    Scene* scene = parent ? parent->_scene : _scene;
    std::unique_ptr<GameObject> owned = Detach();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        scene->_roots.push_back(std::move(owned));
    }
    if (scene != _scene) SetSceneRecursive(scene);
    // Under its new parent the subtree's kept world values no longer hold.
    _transform.MarkSubtreeStale();
    if (worldPositionStays) {
        _transform.SetPosition(worldPosition);
        // Local scale is the kept world scale divided by the new parent's, axis by axis: world 6
        // under a parent of 2 gives local 3. A parent axis of 0 yields 0 rather than a division by
        // zero.
        const Vector3 parentScale = parent ? parent->_transform.LossyScale() : Vector3::One();
        auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
        _transform.SetLocalScale({divide(worldScale.x, parentScale.x),
                                  divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }
    // Comes last so that hooks triggered by the move see the final parent, scene and place. Moving
    // an active object under an inactive parent turns its subtree off here.
    PropagateActive();
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

// The index is the final position, clamped to the last slot. Because the object is removed before
// it is inserted, no correction is needed when moving right: A from 0 to 2 in A B C D leaves B C
// D, then B C A D.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const std::size_t from = SiblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    SetSiblingIndex(siblings.size() - 1);
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Component* GameObject::ComponentAt(std::size_t index) const {
    return index < _components.size() ? _components[index].get() : nullptr;
}

void GameObject::TellComponentsChanged() const {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnObjectChanged();
}

// The owner is set before any callback, so OnObjectChanged and the hooks can reach the object. A
// behaviour is registered with the world before its lifecycle is refreshed, as Awake and OnEnable
// may run inside that call.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component* attached = component.get();
    _components.push_back(std::move(component));
    attached->OnObjectChanged();
    if (auto* behaviour = attached->AsBehaviour()) {
        _world.Register(*behaviour);
        behaviour->RefreshLifecycle();
    }
}

// Copies parents before children and components in their original order, which CloneCounterpart
// relies on to match by index. On the way it fills the map and the clone list that Instantiate
// uses for its OnCloned pass.
GameObject* GameObject::CloneTree(const GameObject& original, GameObject* parent, World& world,
                                  CloneMap& map, std::vector<Component*>& clones) {
    // Taken first: a clone made into its own original must not copy itself.
    std::vector<const GameObject*> children;
    children.reserve(original.ChildCount());
    for (std::size_t i = 0; i < original.ChildCount(); ++i) children.push_back(original.Child(i));
    GameObject* copy = world.CreateObject(original.Name(), parent);
    // A board clones its tile hundreds of times at once: every list has its final length.
    copy->_children.reserve(children.size());
    copy->_components.reserve(original.ComponentCount());
    copy->SetLayer(original.Layer());
    copy->Transform().SetLocalPosition(original.Transform().LocalPosition());
    copy->Transform().SetLocalScale(original.Transform().LocalScale());
    // Set before the loop below attaches the cloned components, so they join an object whose
    // active state is already settled.
    copy->SetActive(original.ActiveSelf());
    map.Add(&original, copy);
    map.Add(&original.Transform(), &copy->Transform());
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component* component = original.ComponentAt(i);
        std::unique_ptr<Component> clone = component->Clone();
        // Recorded before Attach takes ownership; moving the unique_ptr does not change the
        // component's address, so the raw pointers stay valid.
        map.Add(component, clone.get());
        clones.push_back(clone.get());
        copy->Attach(std::move(clone));
    }
    for (const GameObject* child : children) CloneTree(*child, copy, world, map, clones);
    return copy;
}

void GameObject::MoveToScene(Scene& scene) {
    std::unique_ptr<GameObject> owned = Detach();
    scene._roots.push_back(std::move(owned));
    SetSceneRecursive(&scene);
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) {
        Log::Error("Instantiate: there is no object to clone");
        return nullptr;
    }
    World& world = original->GetWorld();
    if (parent && &parent->GetWorld() != &world) {
        Log::Error("Instantiate: the parent belongs to another world");
        return nullptr;
    }
    CloneMap map;
    std::vector<Component*> clones;
    clones.reserve(CloneMap::TYPICAL_ENTRIES);
    // No Awake before the whole copy exists and its references point into it.
    world.BeginDeferLifecycle();
    GameObject* copy = GameObject::CloneTree(*original, parent, world, map, clones);
    // A separate pass, because a component may refer to an object cloned later in the walk.
    // Remapped earlier, such a field would find no entry and keep pointing into the original.
    for (Component* clone : clones) clone->OnCloned(map);
    world.EndDeferLifecycle();
    return copy;
}

// Compares addresses among the root's own components and returns the one at the same index on the
// clone, or null when the original sits on another object, even a child.
Component* CloneCounterpart(const GameObject& originalRoot, const GameObject& cloneRoot,
                            const Component& original) {
    for (std::size_t i = 0; i < originalRoot.ComponentCount(); ++i) {
        if (originalRoot.ComponentAt(i) == &original) return cloneRoot.ComponentAt(i);
    }
    return nullptr;
}

void Destroy(GameObject* object) {
    if (object) object->GetWorld().QueueDestroy(*object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots sit in a scene's own list, so the whole tree above the object is kept, not just
    // its branch.
    GameObject* root = object;
    while (root->Parent()) root = root->Parent();
    World& world = root->GetWorld();
    Scene& kept = world.KeptScene();
    // A root already kept is left alone; moving it again would put it at the end of the scene's
    // roots.
    if (root->_scene != &kept) root->MoveToScene(kept);
}

}  // namespace Velmora::Runtime
