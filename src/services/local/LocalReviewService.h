// The store's review flow of this build: a request answers on the next frame, and a
// launch logs that the rating dialog was asked for (the store would decide whether to
// show it). Requests can be made to fail, as they do without a store connection.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/IReviewService.h"

namespace Velmora::Core {

class LocalReviewService final : public IReviewService {
public:
    static constexpr const char* LAUNCH_LINE = "In-app review flow launched";

    LocalReviewService();

    // Later requests end with `error` (empty: they succeed again).
    void SetRequestError(std::string error) { _state->error = std::move(error); }

    void RequestReviewFlow(std::function<void(const ReviewRequest&)> onComplete) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onComplete) override;

    [[nodiscard]] int Requests() const { return _state->requests; }
    [[nodiscard]] int Launches() const { return _state->launches; }

private:
    struct State {
        std::string error;
        int requests = 0;
        int launches = 0;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Velmora::Core
