// The store's review flow: request, then launch with what the request returned.
#include "services/InappReview.h"

#include "services/Services.h"

namespace Velmora::Core {

void InappReview::Show() {
    Services::Review().RequestReviewFlow([](const ReviewRequest& request) {
        // A store that cannot review now is not the player's concern.
        if (!request.ok) return;
        Services::Review().LaunchReviewFlow(request.info, {});
    });
}

}  // namespace Velmora::Core
