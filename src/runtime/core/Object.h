// Identity and lifetime of everything that lives in a scene (objects and their components).
// Game code holds plain pointers; where a pointer may outlive its target (a hinted tile,
// an effect out of its pool), it keeps a Ref, which reads as null once the target is gone.
#pragma once

#include <cstdint>
#include <memory>

namespace Velmora::Runtime {

class Object {
public:
    Object();
    // A copy is a new object: it gets its own identity and lifetime.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] std::uint64_t InstanceId() const { return _instanceId; }

private:
    template <class T>
    friend class Ref;

    std::uint64_t _instanceId;
    std::shared_ptr<const int> _life;
};

// A non-owning pointer that knows when its target has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target)  // NOLINT: converting on purpose, like a plain pointer
        : _target(target) {
        if (target) _life = static_cast<const Object*>(target)->_life;
    }

    // The target, or null once it has been destroyed (at the end of the frame of Destroy).
    [[nodiscard]] T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const int> _life;
};

}  // namespace Velmora::Runtime
