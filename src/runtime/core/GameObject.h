// A scene object: a named node of the scene tree with an active flag, a transform, ordered
// children and components. The scene owns its root objects and every object owns its
// children and components; game code keeps plain pointers (or a Ref when the target may
// be destroyed first). Destroy is deferred to the end of the frame.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Object.h"
#include "runtime/core/Transform.h"

namespace Velmora::Runtime {

class Behaviour;
class Scene;
class World;

class GameObject : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new active object in the current world: a child of `parent` if given, else a root
    // of the scene being built, or of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Own flag, and whether this and every parent are active.
    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // --- Hierarchy ----------------------------------------------------------------------
    [[nodiscard]] GameObject* Parent() const { return _parent; }
    // Moves this object under `parent` (null: to the roots of its scene), as the last
    // child. With worldPositionStays the world position is kept, else the local one.
    // Refused (logged) for a parent inside this object's own subtree.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] GameObject* Child(std::size_t index) const;
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;

    [[nodiscard]] Runtime::Transform& Transform() { return _transform; }
    [[nodiscard]] const Runtime::Transform& Transform() const { return _transform; }

    [[nodiscard]] Scene* GetScene() const { return _scene; }
    [[nodiscard]] World& GetWorld() const { return _world; }

    // The collision layer the camera's ray tests against ("board").
    [[nodiscard]] const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    // Destroy was called; the object goes at the end of the frame.
    [[nodiscard]] bool IsDestroyed() const { return _destroyPending; }

    // --- Components ---------------------------------------------------------------------
    // Adds a new T; for a behaviour on an active object, Awake and OnEnable run now.
    template <class T, class... Args>
    requires std::derived_from<T, Component> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    // This object first, then its subtree depth first; objects not active in the
    // hierarchy are skipped unless includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object, then its parents.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* node = this; node; node = node->_parent) {
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    [[nodiscard]] std::size_t ComponentCount() const { return _components.size(); }
    [[nodiscard]] Component* ComponentAt(std::size_t index) const;

private:
    friend class World;
    friend class Scene;
    friend class SceneLoader;
    friend class Behaviour;
    friend class Runtime::Transform;
    friend GameObject* Instantiate(const GameObject* original, GameObject* parent);
    friend void DontDestroyOnLoad(GameObject* object);

    GameObject(World& world, Scene* scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    static GameObject* CloneTree(const GameObject& original, GameObject* parent, World& world,
                                 CloneMap& map, std::vector<Component*>& clones);
    // Moves this root object and its subtree to the roots of `scene`.
    void MoveToScene(Scene& scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }
    // Recomputes the active-in-hierarchy state of this subtree and tells its behaviours.
    void PropagateActive();
    // Tells every component that this object's place or active state changed.
    void TellComponentsChanged() const;
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> Detach();

    World& _world;
    Scene* _scene;
    std::string _name;
    std::string _layer = "Default";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Runtime::Transform _transform{*this};
};

// A copy of `original` with its whole subtree and components, under `parent` (null: a root
// of the active scene) at the original's local position. The copy has the original's own
// active flags: a clone of an active template is active.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

// Clones the object of `original` and returns the clone's counterpart of `original`.
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T* original,
                                                        GameObject* parent = nullptr);

// Destroys `object` and its subtree at the end of the current frame.
void Destroy(GameObject* object);

// Keeps the root of `object` (and everything under it) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// --- Template bodies that need GameObject -----------------------------------------------

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

// Finds the clone's component at the same place (object path and component index).
Component* CloneCounterpart(const GameObject& originalRoot, const GameObject& cloneRoot,
                            const Component& original);

template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T* original, GameObject* parent) {
    if (!original || !original->GetGameObject()) return nullptr;
    GameObject* clone = Instantiate(original->GetGameObject(), parent);
    if (!clone) return nullptr;
    return static_cast<T*>(CloneCounterpart(*original->GetGameObject(), *clone, *original));
}

}  // namespace Velmora::Runtime
