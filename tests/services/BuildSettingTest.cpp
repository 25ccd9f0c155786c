// The build settings record: the shipped resource, what a record may hold, and what a
// broken one gives.
#include <gtest/gtest.h>

#include "runtime/resources/Resources.h"
#include "services/BuildSetting.h"
#include "services/ServicesFixture.h"

namespace Velmora::BuildTools {
namespace {

using Core::Testing::ServicesTest;

// Runs on the shared services fixture for its log capture and data folder. Parse only reads a
// text, Set makes a record current, and Reset drops the current one so that the resource is loaded
// again.
class BuildSettingTest : public ServicesTest {};

TEST_F(BuildSettingTest, ShippedRecordIsAReleaseBuildWithEveryValueSet) {
    // Without this the test could see a record set earlier instead of the shipped one.
    BuildSetting::Reset();
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_FALSE(BuildSetting::SERVER_URL().empty());
    EXPECT_FALSE(BuildSetting::CODE().empty());
    EXPECT_FALSE(BuildSetting::AD_SDK_KEY().empty());
    EXPECT_FALSE(BuildSetting::ADID_REWARDVIDEO().empty());
    EXPECT_EQ(BuildSetting::ADID_REWARDVIDEO(), BuildSetting::Instance()._ad_id_reward_video_aos);
    // The two unit ids must differ, or the check above could not tell which field was picked.
    EXPECT_NE(BuildSetting::ADID_REWARDVIDEO(), BuildSetting::Instance()._ad_id_reward_video_ios);
    EXPECT_EQ(BuildSetting::MARKET(), BuildSetting::EMarket::Global);
    EXPECT_TRUE(Lines(Runtime::LogType::Error).empty());
}

TEST_F(BuildSettingTest, RecordReadsEveryField) {
    const auto read = BuildSetting::Parse(R"({"_dev":true,"_url":"http://h/s","_code":"42",
        "_ad_sdk_key":"k","_ad_id_reward_video_aos":"a","_ad_id_reward_video_ios":"i","_market":3})");
    // Parsing leaves the current record alone; the getters see the new values only after Set.
    ASSERT_TRUE(read);
    BuildSetting::Set(*read);
    EXPECT_TRUE(BuildSetting::IS_DEV());
    EXPECT_EQ(BuildSetting::SERVER_URL(), "http://h/s");
    EXPECT_EQ(BuildSetting::CODE(), "42");
    EXPECT_EQ(BuildSetting::AD_SDK_KEY(), "k");
    EXPECT_EQ(BuildSetting::ADID_REWARDVIDEO(), "a");
    EXPECT_EQ(BuildSetting::MARKET(), BuildSetting::EMarket::Japan);
    // Replaces the market in the current record, without another parse.
    BuildSetting::SetMARKET(BuildSetting::EMarket::Korea);
    EXPECT_EQ(BuildSetting::MARKET(), BuildSetting::EMarket::Korea);
}

TEST_F(BuildSettingTest, MissingFieldsKeepTheirDefaults) {
    const auto read = BuildSetting::Parse(R"({"_url":"http://only"})");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->_dev);
    EXPECT_EQ(read->_url, "http://only");
    // An absent text field reads as empty and is no reason to refuse the record.
    EXPECT_TRUE(read->_ad_sdk_key.empty());
    EXPECT_EQ(read->_market, BuildSetting::EMarket::None);
}

TEST_F(BuildSettingTest, UnknownMarketReadsAsNoneWithAWarning) {
    const auto read = BuildSetting::Parse(R"({"_market":9})");
    ASSERT_TRUE(read);
    // An unknown number costs just this field: the record is still accepted, with a warning.
    EXPECT_EQ(read->_market, BuildSetting::EMarket::None);
    EXPECT_EQ(Lines(Runtime::LogType::Warning).size(), 1u);
}

TEST_F(BuildSettingTest, TextThatIsNoRecordIsRefused) {
    // The array and the bare `true` are valid JSON but not objects. The other two are empty and
    // cut off. All four are refused alike, with one error each.
    for (const char* text : {"", "[1,2]", "{\"_dev\":", "true"}) {
        EXPECT_FALSE(BuildSetting::Parse(text)) << text;
    }
    EXPECT_EQ(Lines(Runtime::LogType::Error).size(), 4u);
}

TEST_F(BuildSettingTest, MissingResourceGivesAReleaseBuildWithoutValues) {
    // The roots must point away from the shipped resources before Reset, so that the next load
    // looks in the test's folder.
    Runtime::Resources::SetRoots({dataDir.Path()});
    BuildSetting::Reset();
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_TRUE(BuildSetting::AD_SDK_KEY().empty());
    Runtime::Resources::ResetRoots();
    // Two values were read but one error was logged, so the failed load is not tried again for
    // each getter.
    EXPECT_EQ(Lines(Runtime::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace Velmora::BuildTools
