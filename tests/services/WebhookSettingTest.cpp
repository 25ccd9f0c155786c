// Where the webhook address comes from, and what is refused as one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/io/Files.h"
#include "services/ServicesFixture.h"
#include "services/WebhookSetting.h"

namespace Velmora::Core {
namespace {

class WebhookSettingTest : public Testing::ServicesTest {
protected:
    WebhookSettingTest() { ::unsetenv(WebhookSetting::ENV); }
    ~WebhookSettingTest() override { ::unsetenv(WebhookSetting::ENV); }

    void WriteFile(const std::string& text) {
        ASSERT_TRUE(Runtime::Files::WriteAllText(dataDir.File(WebhookSetting::FILE_NAME), text));
    }
};

TEST_F(WebhookSettingTest, NoSettingMeansReportsOff) {
    EXPECT_EQ(WebhookSetting::Read(), "");
    EXPECT_TRUE(captured.Lines().empty());
}

TEST_F(WebhookSettingTest, EnvironmentComesFirst) {
    WriteFile("https://hooks.example/from-file\n");
    ::setenv(WebhookSetting::ENV, " https://hooks.example/from-env ", 1);
    EXPECT_EQ(WebhookSetting::Read(), "https://hooks.example/from-env");
}

TEST_F(WebhookSettingTest, EmptyEnvironmentTurnsReportsOffEvenWithAFile) {
    WriteFile("https://hooks.example/from-file\n");
    ::setenv(WebhookSetting::ENV, "", 1);
    EXPECT_EQ(WebhookSetting::Read(), "");
}

TEST_F(WebhookSettingTest, FileInThePersistentFolderGivesItsFirstLine) {
    WriteFile("  https://hooks.example/T1/B2/token\r\nsecond line\n");
    EXPECT_EQ(WebhookSetting::Read(), "https://hooks.example/T1/B2/token");
}

TEST_F(WebhookSettingTest, AnythingButAnHttpAddressIsRefusedWithoutRepeatingIt) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"https://hooks.example/a", "https://hooks.example/a"},
        {"http://127.0.0.1:8080/hook", "http://127.0.0.1:8080/hook"},
        {"xoxb-secret-token", ""},
        {"file:///etc/passwd", ""},
        {"https://hooks.example/a b", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebhookSetting::Accept(c.text, "test"), c.expected) << c.text;
    }
    EXPECT_EQ(Lines(Runtime::LogType::Warning).size(), 3u);
    EXPECT_FALSE(AnyLineContains("xoxb-secret-token"));
    EXPECT_FALSE(AnyLineContains("passwd"));
}

}  // namespace
}  // namespace Velmora::Core
