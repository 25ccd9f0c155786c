// The hidden object the local ad service keeps its timers on (a load that fills after a
// while), kept across scene loads.
#pragma once

#include "runtime/core/Behaviour.h"

namespace Velmora::Core {

class LocalAdHost final : public Runtime::Cloneable<LocalAdHost, Runtime::Behaviour> {
public:
    static constexpr const char* OBJECT_NAME = "LocalAdService";
};

}  // namespace Velmora::Core
