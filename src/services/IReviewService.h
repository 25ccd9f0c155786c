// The store's in-app review flow: a request that answers later with the information
// needed to launch the rating dialog, and the launch itself. The store decides whether
// the dialog actually appears.
//
// Main thread only; answers come on later frames.
#pragma once

#include <functional>
#include <string>

namespace Velmora::Core {

struct ReviewInfo {
    std::string token;
};

struct ReviewRequest {
    bool ok = false;
    std::string error;  // when not ok
    ReviewInfo info;    // when ok
};

class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(const ReviewRequest&)> onComplete) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onComplete) = 0;
};

}  // namespace Velmora::Core
