// The values that differ from one build of the game to the next: whether it is a
// development build, where the static-data server is, the ad service's key and rewarded
// unit ids, the build code and the store region. They live in the resource
// "Velmora/BuildSetting" (a JSON record shipped with the build), read on first use and
// kept for the run; nothing of it is written into the code.
//
// The ad key and unit ids are never written to the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "util/JsonRecord.h"

namespace Velmora::BuildTools {

class BuildSetting {
public:
    enum class EMarket : std::int32_t { None = 0, Korea = 1, Global = 2, Japan = 3 };

    static constexpr std::string_view RESOURCE_PATH = "Velmora/BuildSetting";

    // Development build: static data from the server, error reports on, the ad service's
    // debug screen once.
    [[nodiscard]] static bool IS_DEV();
    // Base address of the static-data server.
    [[nodiscard]] static const std::string& SERVER_URL();
    [[nodiscard]] static const std::string& CODE();
    [[nodiscard]] static const std::string& AD_SDK_KEY();
    // The rewarded-ad unit id; this build runs the Android one.
    [[nodiscard]] static const std::string& ADID_REWARDVIDEO();
    [[nodiscard]] static EMarket MARKET();
    static void SetMARKET(EMarket market);

    // The record read from `json`, or none (with a log line) when it is not a JSON object.
    [[nodiscard]] static std::optional<BuildSetting> Parse(std::string_view json);
    // Replaces the record of this run (tests, tools).
    static void Set(const BuildSetting& setting);
    // Forgets the record; the next read loads the resource again.
    static void Reset();
    // The record of this run, loaded from the resource on first use. A missing or
    // unreadable resource is logged and gives a release build with empty values.
    [[nodiscard]] static BuildSetting& Instance();

    bool _dev = false;
    std::string _url;
    std::string _code;
    std::string _ad_sdk_key;
    std::string _ad_id_reward_video_aos;
    std::string _ad_id_reward_video_ios;
    EMarket _market = EMarket::None;

    static constexpr auto Fields() {
        return std::make_tuple(
            Util::Field{"_dev", &BuildSetting::_dev}, Util::Field{"_url", &BuildSetting::_url},
            Util::Field{"_code", &BuildSetting::_code},
            Util::Field{"_ad_sdk_key", &BuildSetting::_ad_sdk_key},
            Util::Field{"_ad_id_reward_video_aos", &BuildSetting::_ad_id_reward_video_aos},
            Util::Field{"_ad_id_reward_video_ios", &BuildSetting::_ad_id_reward_video_ios},
            Util::Field{"_market", &BuildSetting::_market});
    }
};

}  // namespace Velmora::BuildTools
