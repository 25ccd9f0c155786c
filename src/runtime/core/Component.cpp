// What every component shares: its owner, and the warning for a clone cut down to a base.
#include "runtime/core/Component.h"

#include <algorithm>
#include <functional>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace Velmora::Runtime {

Component::~Component() = default;

// Needs an attached component: the owner is dereferenced unchecked, whereas Name() answers an
// empty string without one.
Transform& Component::GetTransform() const {
    return _gameObject->Transform();
}

const std::string& Component::Name() const {
    static const std::string none;
    return _gameObject ? _gameObject->Name() : none;
}

void Component::OnCloned(const CloneMap& map) {
    (void)map;
}

// Sorts on the first look-up after an Add, then does a binary search, so a run of Remap calls pays
// for one sort.
void* CloneMap::Find(const void* original) const {
    const auto before = [](const std::pair<const void*, void*>& entry, const void* key) {
        // std::less orders pointers to unrelated objects, which the built-in < does not promise.
        return std::less<const void*>()(entry.first, key);
    };
    if (!_sorted) {
        std::sort(_map.begin(), _map.end(), [](const auto& a, const auto& b) {
            return std::less<const void*>()(a.first, b.first);
        });
        _sorted = true;
    }
    const auto found = std::lower_bound(_map.begin(), _map.end(), original, before);
    // lower_bound may stop at a larger key, so equality is checked; null makes Remap keep the
    // field's old target.
    return found != _map.end() && found->first == original ? found->second : nullptr;
}

void ReportSlicedClone(const std::type_info& actual, const std::type_info& cloned) {
    Log::Error(std::string("Component ") + actual.name() + " was cloned as " + cloned.name() +
               ": derive it from Cloneable<itself, base>");
}

}  // namespace Velmora::Runtime
