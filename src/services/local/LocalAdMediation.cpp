// The ad mediation service of this build; see LocalAdMediation.h.
#include "services/local/LocalAdMediation.h"

#include <cstdlib>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "services/MainThread.h"
#include "services/local/LocalAdHost.h"
#include "services/local/LocalAdOverlay.h"

namespace Velmora::Core {

// Plays the part of an ad network with timers, posted notices and an overlay. A unit moves from
// _loading to _ready when its timer on the host object fires, and ShowRewardedAd takes it out of
// _ready again, so each showing needs its own load. The overlay reports back through handlers,
// which are turned into the service's events. Work posted to the main thread checks _alive, while
// timers and overlay handlers hold a bare `this` and are cut off by the destructor.
LocalAdMediation::LocalAdMediation() {
    if (const char* switches = std::getenv(ENV)) ApplySwitch(switches);
}

LocalAdMediation::~LocalAdMediation() {
    if (LocalAdOverlay* overlay = _overlay.Get()) overlay->Dismiss();
    if (LocalAdHost* host = _host.Get()) {
        // Pending load timers capture `this`, so they are cancelled at once and do not depend on
        // when the host object really goes.
        host->CancelInvoke();
        Runtime::Destroy(host->GetGameObject());
    }
}

// Switches are only turned on here, never off. Names must match exactly, without spaces around
// them. Empty entries are skipped, so "fail-load,,fail-show" sets two flags without a warning.
void LocalAdMediation::ApplySwitch(std::string_view switches) {
    while (!switches.empty()) {
        const std::size_t comma = switches.find(',');
        const std::string_view name = switches.substr(0, comma);
        if (name == "fail-load") {
            _failLoads = true;
        } else if (name == "fail-show") {
            _failDisplays = true;
        } else if (name == "reward-after-close") {
            _rewardAfterClose = true;
        } else if (!name.empty()) {
            Runtime::Log::Warning(std::string(ENV) + ": unknown switch \"" + std::string(name) +
                                  "\"");
        }
        // Needed to end the loop: npos + 1 wraps to 0, so the last name would be read again and
        // again.
        if (comma == std::string_view::npos) break;
        switches.remove_prefix(comma + 1);
    }
}

LocalAdHost& LocalAdMediation::Host() {
    if (LocalAdHost* host = _host.Get()) return *host;
    Runtime::GameObject* object = Runtime::GameObject::Create(LocalAdHost::OBJECT_NAME);
    Runtime::DontDestroyOnLoad(object);
    LocalAdHost* host = object->AddComponent<LocalAdHost>();
    _host = host;
    return *host;
}

AdInfo LocalAdMediation::Info(const std::string& adUnitId) const {
    return AdInfo{adUnitId, NETWORK, PLACEMENT, REVENUE};
}

void LocalAdMediation::InitializeSdk() {
    // Repeated calls, before or after completion, raise no second notice.
    if (_initialized || _initializing) return;
    _initializing = true;
    MainThread::Attach();
    std::weak_ptr<bool> alive = _alive;
    MainThread::Post([this, alive] {
        if (alive.expired()) return;
        _initializing = false;
        _initialized = true;
        OnSdkInitialized.Invoke();
    });
}

void LocalAdMediation::ShowMediationDebugger() {
    ++_debuggerShows;
    Runtime::Log::Info("Ad mediation debugger: " + std::string(NAME) +
                       (_sdkKey.empty() ? ", no key" : ", key set") +
                       (_initialized ? ", initialised" : ", not initialised"));
}

void LocalAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    // A unit already loading or ready is left as it is, and this call adds no notice of its own.
    if (_ready.contains(adUnitId) || _loading.contains(adUnitId)) return;
    _loading.insert(adUnitId);
    Host().Invoke(
        "Load " + adUnitId,
        [this, adUnitId] {
            // Removed before any notice, so a listener can ask for the same unit again from inside
            // the failure event.
            _loading.erase(adUnitId);
            // Both flags are read when the timer fires, not when the load was requested. A load
            // asked for before initialisation can still succeed if that completes within
            // LOAD_SECONDS.
            if (_failLoads || !_initialized) {
                OnRewardedAdLoadFailed.Invoke(adUnitId, AdError{204, "No fill"});
                return;
            }
            _ready.insert(adUnitId);
            OnRewardedAdLoaded.Invoke(adUnitId, Info(adUnitId));
        },
        LOAD_SECONDS);
}

bool LocalAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    return _ready.contains(adUnitId);
}

// Reports through the main-thread queue, so ShowRewardedAd does not raise the failure from within
// its own call.
void LocalAdMediation::FailDisplayLater(const std::string& adUnitId, AdError error) {
    MainThread::Attach();
    std::weak_ptr<bool> alive = _alive;
    MainThread::Post([this, alive, adUnitId, error = std::move(error)] {
        if (alive.expired()) return;
        OnRewardedAdDisplayFailed.Invoke(adUnitId, error, Info(adUnitId));
    });
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    if (!_ready.contains(adUnitId)) {
        FailDisplayLater(adUnitId, AdError{-1, "No ad ready"});
        return;
    }
    // Checked before the unit leaves _ready, so an ad refused for this reason can be shown later.
    // A failure forced by _failDisplays does use it up.
    if (_overlay.Get() != nullptr) {
        FailDisplayLater(adUnitId, AdError{-2, "An ad is already on screen"});
        return;
    }
    _ready.erase(adUnitId);
    if (_failDisplays) {
        FailDisplayLater(adUnitId, AdError{-3, "The ad could not be played"});
        return;
    }

    LocalAdOverlay::Handlers handlers;
    handlers.onWatched = [this, adUnitId] {
        if (!_rewardAfterClose) {
            OnRewardedAdReceivedReward.Invoke(adUnitId, AdReward{"coin", 1}, Info(adUnitId));
        }
    };
    handlers.onClicked = [this, adUnitId] { OnRewardedAdClicked.Invoke(adUnitId, Info(adUnitId)); };
    handlers.onClosed = [this, adUnitId](bool watched) {
        // Released before the notices; otherwise a listener that shows the next ad from the hidden
        // event would be refused with -2.
        _overlay.Reset();
        OnRewardedAdHidden.Invoke(adUnitId, Info(adUnitId));
        if (watched && _rewardAfterClose) {
            OnRewardedAdReceivedReward.Invoke(adUnitId, AdReward{"coin", 1}, Info(adUnitId));
        }
    };
    _overlay = LocalAdOverlay::Open(_adSeconds, std::move(handlers));
    OnRewardedAdDisplayed.Invoke(adUnitId, Info(adUnitId));
    OnRewardedAdRevenuePaid.Invoke(adUnitId, Info(adUnitId));
}

LocalAdOverlay* LocalAdMediation::Overlay() const {
    return _overlay.Get();
}

}  // namespace Velmora::Core
