// The outside services the game talks to, one of each kind for the run: the ad mediation
// service, the progression-analytics service, the platform-services suite, the social
// app-events service and the store's review flow. Each is this build's local stand-in
// (made on first use) unless another one was installed: tests install fakes that report
// exactly what they are told to.
//
// Main thread only.
#pragma once

#include <memory>

#include "services/IAdMediation.h"
#include "services/IAppEvents.h"
#include "services/IPlatformServices.h"
#include "services/IProgressionAnalytics.h"
#include "services/IReviewService.h"

namespace Velmora::Core {

class Services {
public:
    [[nodiscard]] static IAdMediation& Ads();
    [[nodiscard]] static IProgressionAnalytics& Progression();
    [[nodiscard]] static IPlatformServices& Platform();
    [[nodiscard]] static IAppEvents& AppEvents();
    [[nodiscard]] static IReviewService& Review();

    // Installs a service in place of the current one (null: the stand-in again, on next use).
    static void SetAds(std::unique_ptr<IAdMediation> service);
    static void SetProgression(std::unique_ptr<IProgressionAnalytics> service);
    static void SetPlatform(std::unique_ptr<IPlatformServices> service);
    static void SetAppEvents(std::unique_ptr<IAppEvents> service);
    static void SetReview(std::unique_ptr<IReviewService> service);

    // Drops every service (their pending work included); the stand-ins come back on next use.
    static void Reset();
};

}  // namespace Velmora::Core
