// The social platform's app-events service of this build: initialisation completes on the
// next frame; activations are counted and logged.
#pragma once

#include <functional>
#include <memory>

#include "services/IAppEvents.h"

namespace Velmora::Core {

class LocalAppEvents final : public IAppEvents {
public:
    LocalAppEvents();

    [[nodiscard]] bool IsInitialized() const override { return _state->initialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;

    [[nodiscard]] int Activations() const { return _state->activations; }
    [[nodiscard]] int InitRequests() const { return _state->initRequests; }

private:
    struct State {
        bool initialized = false;
        int activations = 0;
        int initRequests = 0;
    };
    // Shared with the pending completion, which does nothing once the service is gone.
    std::shared_ptr<State> _state;
};

}  // namespace Velmora::Core
