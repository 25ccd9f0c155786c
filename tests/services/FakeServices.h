// Fakes of the outside services that do exactly what a test tells them and record what
// the game asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/IAdMediation.h"
#include "services/IProgressionAnalytics.h"

namespace Velmora::Core::Testing {

// An ad service whose notices the test raises itself.
class ScriptedAdMediation final : public IAdMediation {
public:
    // Appears in the expected ad and revenue lines, so a change here breaks those comparisons.
    std::string_view SdkName() const override { return "scripted"; }
    void SetSdkKey(std::string key) override { sdkKey = std::move(key); }
    void InitializeSdk() override { ++initializeCalls; }
    // True as soon as the start was requested, even before the test raises the start-up notice.
    bool IsInitialized() const override { return initializeCalls > 0; }
    void SetHasUserConsent(bool value) override { consent = value; }
    void SetIsAgeRestrictedUser(bool value) override { ageRestricted = value; }
    void SetDoNotSell(bool value) override { doNotSell = value; }
    void ShowMediationDebugger() override { ++debuggerShows; }
    // Only notes the request. Whether the load succeeds or fails is up to the test, which raises
    // the matching notice; repeated requests are kept so that retries can be counted.
    void LoadRewardedAd(const std::string& adUnitId) override { loads.push_back(adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return ready && adUnitId == readyUnit;
    }
    // Raises no notice and leaves `ready` as it is, so the shown ad stays open until the test ends
    // it.
    void ShowRewardedAd(const std::string& adUnitId) override { shows.push_back(adUnitId); }

    std::string sdkKey;
    int initializeCalls = 0;
    // The three privacy flags start out opposite to what the manager is expected to send, so a
    // setter that was never called shows up.
    bool consent = false;
    bool ageRestricted = true;
    bool doNotSell = true;
    int debuggerShows = 0;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    bool ready = false;
    std::string readyUnit;
};

// A progression-analytics service that keeps every call as a line of text.
class RecordingProgression final : public IProgressionAnalytics {
public:
    // Takes effect at once, which lets a start-up test find the exact frame of the call.
    void Initialize() override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression) override {
        events.push_back("progression " + std::string(ToString(status)) + " " +
                         std::string(progression));
    }
    void AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                    std::string_view placement) override {
        // Gives lines such as "ad Loaded RewardedVideo scripted test-reward-unit".
        events.push_back("ad " + std::string(ToString(action)) + " " + std::string(ToString(type)) +
                         " " + std::string(sdkName) + " " + std::string(placement));
    }
    void AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                    std::string_view placement, std::int64_t duration) override {
        // Writes the common line through the shorter overload, then adds the duration to that same
        // last entry, so one call still makes one line.
        AddAdEvent(action, type, sdkName, placement);
        events.back() += " duration=" + std::to_string(duration);
    }
    void StartTimer(std::string_view key) override {
        timers.push_back("start " + std::string(key));
    }
    void PauseTimer(std::string_view key) override {
        timers.push_back("pause " + std::string(key));
    }
    void ResumeTimer(std::string_view key) override {
        timers.push_back("resume " + std::string(key));
    }
    std::int64_t StopTimer(std::string_view key) override {
        timers.push_back("stop " + std::string(key));
        // A fixed answer instead of a measured time, so expected durations do not depend on the
        // clock.
        return stopAnswer;
    }
    void AddImpressionRevenue(std::string_view sdkName, const AdInfo& info) override {
        // Keeps the unit id but not the amount, so a test of the amount has to look at the log.
        events.push_back("revenue " + std::string(sdkName) + " " + info.adUnitId);
    }

    bool initialized = false;
    // Progression, ad and revenue lines share this list in call order, so the last entry is the
    // latest of any kind. Timer calls go to the list below, which means the order between an event
    // and a timer call is not recorded.
    std::vector<std::string> events;
    std::vector<std::string> timers;
    std::int64_t stopAnswer = 4200;
};

}  // namespace Velmora::Core::Testing
