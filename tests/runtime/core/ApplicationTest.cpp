// Application facts: the device language from locale names and from the environment, and
// the frame-rate, full-screen and quit requests that the window backend reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/core/Application.h"

namespace Velmora::Runtime {
namespace {

// One row of the table below: a locale name and the language it must give.
struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};

class LanguageFromLocale : public ::testing::TestWithParam<LocaleCase> {};

// The locale is added to the message because a failing parameterised test is otherwise known only
// by its index.
TEST_P(LanguageFromLocale, NamesTheDeviceLanguage) {
    EXPECT_EQ(Application::LanguageFromLocale(GetParam().locale), GetParam().expected)
        << GetParam().locale;
}

// The rows cover both separators (ko_KR, pt-BR) and endings that must not matter, such as .UTF-8
// and @euro. For Chinese the region decides: CN and SG are simplified, TW and HK traditional, and
// a bare zh is simplified. A script name counts too, so zh-Hant-MO is traditional. C and POSIX
// stand for English, while an empty or unlisted name gives Unknown.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageFromLocale,
    ::testing::Values(
        LocaleCase{"ko_KR.UTF-8", SystemLanguage::Korean}, LocaleCase{"ko", SystemLanguage::Korean},
        LocaleCase{"en_US.UTF-8", SystemLanguage::English},
        LocaleCase{"en_GB", SystemLanguage::English},
        LocaleCase{"ja_JP.eucJP", SystemLanguage::Japanese},
        LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh-Hant-MO", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_Hans_CN", SystemLanguage::ChineseSimplified},
        LocaleCase{"es_MX.UTF-8", SystemLanguage::Spanish},
        LocaleCase{"fr_CA", SystemLanguage::French},
        LocaleCase{"de_DE@euro", SystemLanguage::German}, LocaleCase{"th_TH", SystemLanguage::Thai},
        LocaleCase{"id_ID", SystemLanguage::Indonesian},
        LocaleCase{"pt-BR", SystemLanguage::Portuguese},
        LocaleCase{"nb_NO", SystemLanguage::Norwegian},
        LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
        LocaleCase{"ru_RU.KOI8-R", SystemLanguage::Russian},
        LocaleCase{"C", SystemLanguage::English}, LocaleCase{"C.UTF-8", SystemLanguage::English},
        LocaleCase{"POSIX", SystemLanguage::English}, LocaleCase{"", SystemLanguage::Unknown},
        LocaleCase{"xx_YY", SystemLanguage::Unknown},
        LocaleCase{"klingon", SystemLanguage::Unknown}));

// Pins the enum's numbers, because a stored 23 must still mean Korean after somebody adds or
// reorders entries. Chinese (6) is separate from the simplified (40) and traditional (41) codes
// that the locale rows expect.
TEST(ApplicationTest, TheCodesAreTheNumbersTheProfileStores) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::French), 14);
    EXPECT_EQ(static_cast<int>(SystemLanguage::German), 15);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Indonesian), 20);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Japanese), 22);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Korean), 23);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Spanish), 34);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Thai), 36);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
}

// Sets the locale variables for one test and puts them back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Starts each test with all three variables unset, so the machine's own locale cannot affect
    // the result.
    LocaleEnvironment() {
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            // The value is copied into a string before unsetenv, since the pointer from getenv
            // need not stay valid once the environment changes. nullopt records a variable that
            // was not set, as distinct from one set to an empty text.
            _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // Entry i of the saved values belongs to entry i of NAMES. A variable that was not set before
    // is removed again, not left behind as empty.
    ~LocaleEnvironment() override {
        for (std::size_t i = 0; i < _saved.size(); ++i) {
            if (_saved[i]) {
                // The last argument, 1, lets setenv overwrite whatever the test left there.
                setenv(NAMES[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(NAMES[i]);
            }
        }
    }
    // Listed from the strongest to the weakest, the order in which the lookup is expected to
    // consult them.
    static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::optional<std::string>> _saved;
};

// Works from the weakest variable up: each step leaves the earlier ones set, so a changed answer
// proves that the newer variable takes precedence.
TEST_F(LocaleEnvironment, TheFirstSetVariableWinsInLocaleOrder) {
    EXPECT_EQ(Application::LanguageFromEnvironment(), SystemLanguage::Unknown);
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Application::LanguageFromEnvironment(), SystemLanguage::Japanese);
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Application::LanguageFromEnvironment(), SystemLanguage::Korean);
    // An empty LC_ALL is passed over and the lookup falls through to LC_MESSAGES, which still says
    // Korean. Only a filled LC_ALL wins, as the next step shows.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Application::LanguageFromEnvironment(), SystemLanguage::Korean) << "empty: unset";
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Application::LanguageFromEnvironment(), SystemLanguage::ChineseTraditional);
}

TEST(ApplicationTest, AChosenLanguageStandsUntilChangedAgain) {
    Application::SetSystemLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Spanish);
    // The choice is process-wide, so it is replaced by the environment's language to keep Spanish
    // out of later tests.
    Application::SetSystemLanguage(Application::LanguageFromEnvironment());
}

// These are plain stored values that can be set and read without a window.
TEST(ApplicationTest, RequestsForTheWindowAreKept) {
    Application::SetTargetFrameRate(60);
    Application::SetFullScreen(true);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Application::FullScreen());
    Application::SetFullScreen(false);
    EXPECT_FALSE(Application::FullScreen());
}

TEST(ApplicationTest, ProductNameAndVersionHaveDefaultsAndCanBeSet) {
    EXPECT_EQ(Application::ProductName(), "Mosslight");
    EXPECT_FALSE(Application::Version().empty());
    // Held as a copy, not a reference, so that SetVersion cannot change it before it is put back
    // at the end. The default is only checked for being non-empty, which lets the version number
    // move on.
    const std::string version = Application::Version();
    Application::SetVersion("9.9.9");
    EXPECT_EQ(Application::Version(), "9.9.9");
    Application::SetVersion(version);
}

}  // namespace
}  // namespace Velmora::Runtime
