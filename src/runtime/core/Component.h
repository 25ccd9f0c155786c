// A part of a scene object: a renderer, a collider, a screen, a controller. Components are
// owned by their object and cloned with it, so every concrete component can copy itself:
// derive through Cloneable<YourType, YourBase> and the copy is written for you.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/core/Object.h"

namespace Velmora::Runtime {

class Behaviour;
class GameObject;
class Transform;
class CloneMap;

// Logs that a class was cloned as its base because it skipped Cloneable<Itself, ...>.
void ReportSlicedClone(const std::type_info& actual, const std::type_info& cloned);

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until it is attached to one.
    Component(const Component& other) : Object(other) {}
    ~Component() override;

    // The owning object (named so, and not after the type, so that a field of type
    // GameObject* in a derived class still names the type).
    [[nodiscard]] GameObject* GetGameObject() const { return _gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const std::string& Name() const;

    // Shortcuts to the owning object's look-ups.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;

    // A copy of this component with its settings, not yet attached (see Cloneable).
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;

    // Called on a fresh clone once its whole subtree exists: fields that point into the
    // original's subtree (a tile's own renderers, say) are moved onto the clone's with
    // map.Remap(field). Fields pointing elsewhere keep their target.
    virtual void OnCloned(const CloneMap& map);

    // Called when this component is attached to its object, when the object's world place
    // or scale goes out of date (it or a parent moved), and when its active-in-hierarchy
    // state flips: what keeps a copy of the object's looks (the sprite list) reads it again.
    virtual void OnObjectChanged() {}

    // This component as a behaviour, or null. The world asks this of every component of
    // every object it wakes, enables or destroys, so it is one call and not a cast.
    [[nodiscard]] virtual Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class GameObject;

    GameObject* _gameObject = nullptr;
};

// The correspondence from an original subtree to its clone, for OnCloned. Kept as one
// sorted list rather than a hash map: a board clones its tile (some thirty objects and
// components) hundreds of times in a row, and a hash map's entries cost an allocation each.
class CloneMap {
public:
    // Room for a tile's or a popup's entries without growing.
    static constexpr std::size_t TYPICAL_ENTRIES = 64;

    CloneMap() { _map.reserve(TYPICAL_ENTRIES); }

    // Replaces `pointer` by its clone when it points into the cloned subtree.
    template <class T>
    void Remap(T*& pointer) const {
        if (!pointer) return;
        if (void* clone = Find(static_cast<const void*>(pointer))) pointer = static_cast<T*>(clone);
    }
    template <class T>
    void Remap(std::vector<T*>& pointers) const {
        for (T*& pointer : pointers) Remap(pointer);
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        T* target = ref.Get();
        Remap(target);
        ref = Ref<T>(target);
    }

    // Every original once, before the first Remap.
    void Add(const void* original, void* clone) {
        _map.emplace_back(original, clone);
        _sorted = false;
    }

private:
    [[nodiscard]] void* Find(const void* original) const;

    mutable std::vector<std::pair<const void*, void*>> _map;
    mutable bool _sorted = true;
};

// class Pae : public Cloneable<Pae, Behaviour> { ... };  — Clone() copy-constructs Pae.
// Every class in a chain names itself: class PopupFail : public Cloneable<PopupFail, Popup>.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;

    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        if (typeid(*this) != typeid(Derived)) ReportSlicedClone(typeid(*this), typeid(Derived));
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Velmora::Runtime
