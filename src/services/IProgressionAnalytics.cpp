// The names the progression events carry.
#include "services/IProgressionAnalytics.h"

namespace Velmora::Core {

// Three overloads turn a progression status, an ad action and an ad type into fixed text; the
// argument's type picks the overload. Each switch leaves out a default, and its Undefined case
// breaks to the return below it, so a number cast from outside the enum also gets an answer. The
// views point at string literals, so callers may keep them.
std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
        case ProgressionStatus::Undefined:
            break;
    }
    return "Undefined";
}

std::string_view ToString(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Show:
            return "Show";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::RewardReceived:
            return "RewardReceived";
        case AdAction::Request:
            return "Request";
        case AdAction::Loaded:
            return "Loaded";
        case AdAction::Undefined:
            break;
    }
    // A value such as 7, one past Loaded, would also end here as "Undefined".
    return "Undefined";
}

std::string_view ToString(AdType type) {
    switch (type) {
        case AdType::Video:
            return "Video";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Playable:
            return "Playable";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::OfferWall:
            return "OfferWall";
        case AdType::Banner:
            return "Banner";
        case AdType::Undefined:
            break;
    }
    return "Undefined";
}

}  // namespace Velmora::Core
