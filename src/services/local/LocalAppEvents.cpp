// App-events service of this build.
#include "services/local/LocalAppEvents.h"

#include "runtime/core/Log.h"
#include "services/MainThread.h"

namespace Velmora::Core {

// Keeps its flag and counters in a shared state, which lets the completion posted by Init notice
// that the service has gone.
LocalAppEvents::LocalAppEvents() : _state(std::make_shared<State>()) {}

void LocalAppEvents::Init(std::function<void()> onInitialized) {
    ++_state->initRequests;
    MainThread::Attach();
    std::weak_ptr<State> state = _state;
    MainThread::Post([state, onInitialized = std::move(onInitialized)] {
        const std::shared_ptr<State> alive = state.lock();
        if (!alive) return;
        alive->initialized = true;
        // `alive` holds the state through this call, even if the callback destroys the service.
        // Every Init call gets its own callback.
        if (onInitialized) onInitialized();
    });
}

void LocalAppEvents::ActivateApp() {
    if (!_state->initialized) {
        Runtime::Log::Warning("App events: activation before initialisation is not counted");
        return;
    }
    ++_state->activations;
}

}  // namespace Velmora::Core
