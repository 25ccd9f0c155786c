// The social platform's app-events service: it counts app activations once initialised.
//
// Main thread only; the initialisation completes on a later frame.
#pragma once

#include <functional>

namespace Velmora::Core {

class IAppEvents {
public:
    virtual ~IAppEvents() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Starts the service; `onInitialized` runs when it is ready.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Velmora::Core
