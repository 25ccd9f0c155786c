// Review flow of this build.
#include "services/local/LocalReviewService.h"

#include "runtime/core/Log.h"
#include "services/MainThread.h"

namespace Velmora::Core {

// Counts review requests and launches in a shared State and posts each callback to MainThread
// instead of calling it inside the call. A posted callback holds State weakly, so it is dropped
// once the last owner of State is gone.
LocalReviewService::LocalReviewService() : _state(std::make_shared<State>()) {}

void LocalReviewService::RequestReviewFlow(std::function<void(const ReviewRequest&)> onComplete) {
    const int number = ++_state->requests;
    // Filled in now, so a later SetRequestError does not change this answer.
    ReviewRequest answer;
    answer.ok = _state->error.empty();
    answer.error = _state->error;
    // Failed requests use up numbers too: after one failure the next token is "review-2".
    if (answer.ok) answer.info.token = "review-" + std::to_string(number);
    MainThread::Attach();
    std::weak_ptr<State> state = _state;
    MainThread::Post([state, answer, onComplete = std::move(onComplete)] {
        if (!state.lock()) return;
        if (onComplete) onComplete(answer);
    });
}

void LocalReviewService::LaunchReviewFlow(const ReviewInfo& info,
                                          std::function<void()> onComplete) {
    ++_state->launches;
    Runtime::Log::Info(std::string(LAUNCH_LINE) + " (" + info.token + ")");
    MainThread::Attach();
    std::weak_ptr<State> state = _state;
    MainThread::Post([state, onComplete = std::move(onComplete)] {
        if (!state.lock()) return;
        if (onComplete) onComplete();
    });
}

}  // namespace Velmora::Core
