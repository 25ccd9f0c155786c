// One load of the static tables under way: what it was given and who waits for its end.
// Shared by the loader facade and its download routine; not for other code.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/Helper.h"

namespace Velmora::Statics {

struct Helper::Run {
    std::shared_ptr<IParser> parser;
    HelperSettings settings;
    std::vector<LoadingListener> listeners;
    bool reported = false;

    // Tells every listener once; later calls do nothing. The run stops being the running
    // one first, so a listener may start a new load.
    void Report(bool succeeded) {
        if (reported) return;
        reported = true;
        if (RunningLoad().get() == this) RunningLoad().reset();
        std::vector<LoadingListener> waiting = std::exchange(listeners, {});
        for (LoadingListener& listener : waiting) {
            if (listener) listener(succeeded);
        }
    }
};

}  // namespace Velmora::Statics
