// The services of the run; the local stand-ins unless others were installed.
#include "services/Services.h"

#include "services/local/LocalAdMediation.h"
#include "services/local/LocalAppEvents.h"
#include "services/local/LocalPlatformServices.h"
#include "services/local/LocalProgressionAnalytics.h"
#include "services/local/LocalReviewService.h"

namespace Velmora::Core {
namespace {

// Keeps one owning slot for each kind of service and hands out references to what the slots hold.
// A getter fills an empty slot with the local implementation before it answers, a setter replaces
// the slot's content, and Reset empties all five. A reference from a getter is valid only until
// its slot is next set or reset, so callers should fetch it again rather than store it.
struct Installed {
    std::unique_ptr<IAdMediation> ads;
    std::unique_ptr<IProgressionAnalytics> progression;
    std::unique_ptr<IPlatformServices> platform;
    std::unique_ptr<IAppEvents> appEvents;
    std::unique_ptr<IReviewService> review;
};

// The static is built on the first call, so the slots exist however early a getter is used.
Installed& State() {
    static Installed installed;
    return installed;
}

// Callers name only Local; Interface is deduced from the slot.
template <class Local, class Interface>
Interface& OrLocal(std::unique_ptr<Interface>& slot) {
    if (!slot) slot = std::make_unique<Local>();
    return *slot;
}

}  // namespace

IAdMediation& Services::Ads() {
    return OrLocal<LocalAdMediation>(State().ads);
}
IProgressionAnalytics& Services::Progression() {
    return OrLocal<LocalProgressionAnalytics>(State().progression);
}
IPlatformServices& Services::Platform() {
    return OrLocal<LocalPlatformServices>(State().platform);
}
IAppEvents& Services::AppEvents() {
    return OrLocal<LocalAppEvents>(State().appEvents);
}
IReviewService& Services::Review() {
    return OrLocal<LocalReviewService>(State().review);
}

// The service held before is destroyed here, which ends references to it.
void Services::SetAds(std::unique_ptr<IAdMediation> service) {
    State().ads = std::move(service);
}
void Services::SetProgression(std::unique_ptr<IProgressionAnalytics> service) {
    State().progression = std::move(service);
}
void Services::SetPlatform(std::unique_ptr<IPlatformServices> service) {
    State().platform = std::move(service);
}
void Services::SetAppEvents(std::unique_ptr<IAppEvents> service) {
    State().appEvents = std::move(service);
}
void Services::SetReview(std::unique_ptr<IReviewService> service) {
    State().review = std::move(service);
}

void Services::Reset() {
    Installed& installed = State();
    installed.ads.reset();
    installed.progression.reset();
    installed.platform.reset();
    installed.appEvents.reset();
    installed.review.reset();
}

}  // namespace Velmora::Core
