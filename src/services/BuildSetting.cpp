// The build settings record: read once from the resources, kept for the run.
#include "services/BuildSetting.h"

#include <memory>

#include "runtime/core/Log.h"
#include "runtime/io/JsonUtility.h"
#include "runtime/resources/Resources.h"

namespace Velmora::BuildTools {
namespace {

// Holds the one settings record of the process behind a pointer that stays empty until first use.
// The static getters go through Instance, which loads the resource if the pointer is empty. A
// failed load is kept as well: the default record is stored, and the resource is not tried again
// until Reset. Set and Reset destroy the old record, so string references taken from the getters
// before then must not be used afterwards.
std::unique_ptr<BuildSetting>& Loaded() {
    static std::unique_ptr<BuildSetting> setting;
    return setting;
}

BuildSetting LoadFromResources() {
    const std::optional<std::string> text =
        Runtime::Resources::LoadText(BuildSetting::RESOURCE_PATH);
    if (!text) {
        Runtime::Log::Error("BuildSetting missing: " + std::string(BuildSetting::RESOURCE_PATH) +
                            "; running as a release build without services");
        return {};
    }
    if (std::optional<BuildSetting> parsed = BuildSetting::Parse(*text)) return *parsed;
    // No log line here, because Parse has already written one for unreadable text.
    return {};
}

}  // namespace

std::optional<BuildSetting> BuildSetting::Parse(std::string_view json) {
    std::optional<BuildSetting> parsed = Runtime::JsonUtility::FromJson<BuildSetting>(json);
    if (!parsed) {
        Runtime::Log::Error("BuildSetting unreadable: " + std::string(RESOURCE_PATH) +
                            " is not a JSON object");
        return parsed;
    }
    // Compared as an integer because the enum can hold numbers that have no enumerator. A market
    // of 3 is kept; 7 or -1 is logged and becomes None, while the other fields stay as read.
    const auto market = static_cast<std::int32_t>(parsed->_market);
    if (market < static_cast<std::int32_t>(EMarket::None) ||
        market > static_cast<std::int32_t>(EMarket::Japan)) {
        Runtime::Log::Warning("BuildSetting: unknown market " + std::to_string(market) +
                              ", read as None");
        parsed->_market = EMarket::None;
    }
    return parsed;
}

BuildSetting& BuildSetting::Instance() {
    std::unique_ptr<BuildSetting>& setting = Loaded();
    if (!setting) setting = std::make_unique<BuildSetting>(LoadFromResources());
    return *setting;
}

void BuildSetting::Set(const BuildSetting& setting) {
    // Stores a copy, without reading the resource even if nothing was loaded before.
    Loaded() = std::make_unique<BuildSetting>(setting);
}

void BuildSetting::Reset() {
    Loaded().reset();
}

bool BuildSetting::IS_DEV() {
    return Instance()._dev;
}
const std::string& BuildSetting::SERVER_URL() {
    return Instance()._url;
}
const std::string& BuildSetting::CODE() {
    return Instance()._code;
}
const std::string& BuildSetting::AD_SDK_KEY() {
    return Instance()._ad_sdk_key;
}
const std::string& BuildSetting::ADID_REWARDVIDEO() {
    return Instance()._ad_id_reward_video_aos;
}
BuildSetting::EMarket BuildSetting::MARKET() {
    return Instance()._market;
}
void BuildSetting::SetMARKET(EMarket market) {
    // Changes only the record in memory, so the new market is lost on the next Set or Reset.
    Instance()._market = market;
}

}  // namespace Velmora::BuildTools
