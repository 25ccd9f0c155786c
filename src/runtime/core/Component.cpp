// What every component shares: its owner, and the warning for a clone cut down to a base.
#include "runtime/core/Component.h"

#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace Velmora::Runtime {

Component::~Component() = default;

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

void ReportSlicedClone(const std::type_info& actual, const std::type_info& cloned) {
    Log::Error(std::string("Component ") + actual.name() + " was cloned as " + cloned.name() +
               ": derive it from Cloneable<itself, base>");
}

}  // namespace Velmora::Runtime
