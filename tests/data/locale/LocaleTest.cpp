// Localisation: the text lookup by the player's language, the font of each language, and the
// label and picture switches placed on widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/Locale.h"
#include "data/locale/ExtensionMethod.h"
#include "data/locale/LocaleFont.h"
#include "data/locale/LocaleFontAssets.h"
#include "data/locale/LocaleImage.h"
#include "profile/User.h"
#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/Text.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace DataTests {
namespace {

using Velmora::Core::User;
using Velmora::Runtime::Application;
using Velmora::Runtime::GameObject;
using Velmora::Runtime::SpriteHandle;
using Velmora::Runtime::SystemLanguage;
using Velmora::Statics::DataBase;
using Velmora::Statics::ExtensionMethod;
using Velmora::Statics::FontAsset;
using Velmora::Statics::LocaleFont;
using Velmora::Statics::LocaleFontAssets;
using Velmora::Statics::LocaleImage;

// Every test starts from the same four rows and no loaded user, so the device language alone
// decides the lookup until a test calls User::Init. The rows, the user and the device language are
// all static state that outlives a test, which is why the fixture sets them up and puts them back
// itself.
class LocaleTest : public ::testing::Test {
protected:
    // The device language is saved before any test can change it. Clear comes before Parse, so
    // rows left by an earlier test cannot answer a lookup. In the raw string a doubled backslash
    // is JSON for one, so "Stage\\nclear" is stored as a backslash followed by the letter n, not
    // as a line break. The "id_" column holds the Indonesian text, since "id" is already the row
    // number.
    LocaleTest() : _device(Application::GetSystemLanguage()) {
        DataBase::Clear();
        User::Unload();
        DataBase::Parse<Velmora::Statics::Locale>(R"([
            {"id":0,"key":""},
            {"id":1,"key":"play","en":"Play","ja":"プレイ","ko":"플레이","zh_simp":"开始",
             "zh_trad":"開始","de":"Spielen","fr":"Jouer","es":"Jugar","th":"เล่น","id_":"Main"},
            {"id":2,"key":"two_lines","en":"Stage\\nclear","de":"","ko":"ends \\","ja":null},
            {"id":3,"key":"breaks","en":"One\\nTwo\\nThree","ko":"\\n\\nLast\\n",
             "ja":"a\\\\nb","es":"\\\\","fr":"\\n"}
        ])");
    }
    // Puts back the language that the constructor saved, so the order in which tests run does not
    // matter.
    ~LocaleTest() override {
        DataBase::Clear();
        User::Unload();
        Application::SetSystemLanguage(_device);
    }

    // Sets only the language. Widgets that are already showing are brought up to date by a
    // separate refresh call in the tests below.
    static void Device(SystemLanguage language) { Application::SetSystemLanguage(language); }

    Mosslight::Testing::TempDataDir data;
    Mosslight::Testing::LogCapture log;
    Velmora::Runtime::VirtualClock clock;
    Velmora::Runtime::World world{clock};

private:
    SystemLanguage _device;
};

// `expected` is a translated text in the lookup test and a font name in the font test.
struct LookupCase {
    SystemLanguage device;
    const char* expected;
};

// No user is loaded here, so each pass of the loop changes the answer through the device language
// alone. The last two cases differ on purpose: an unsupported language falls back to the English
// text, while Chinese without a script gives back the key in lower case, "play" and not "Play".
TEST_F(LocaleTest, TheLookupSpeaksTheDeviceLanguage) {
    const std::vector<LookupCase> cases = {
        {SystemLanguage::English, "Play"},
        {SystemLanguage::Japanese, "プレイ"},
        {SystemLanguage::Korean, "플레이"},
        {SystemLanguage::ChineseSimplified, "开始"},
        {SystemLanguage::ChineseTraditional, "開始"},
        {SystemLanguage::German, "Spielen"},
        {SystemLanguage::French, "Jouer"},
        {SystemLanguage::Spanish, "Jugar"},
        {SystemLanguage::Thai, "เล่น"},
        {SystemLanguage::Indonesian, "Main"},
        {SystemLanguage::Russian, "Play"},  // not spoken: English
        {SystemLanguage::Chinese, "play"},  // no script: no field, the key itself
    };
    for (const LookupCase& c : cases) {
        Device(c.device);
        EXPECT_EQ(ExtensionMethod::Locale("play"), c.expected) << static_cast<int>(c.device);
    }
}

// The device stays Korean throughout. Language 34 picks the "es" column in spite of it, and -1
// removes the choice, so the same lookup returns to the Korean text.
TEST_F(LocaleTest, ThePlayersChoiceWinsOverTheDevice) {
    Device(SystemLanguage::Korean);
    User::Init();
    User::SetLanguage(34);
    EXPECT_EQ(ExtensionMethod::Locale("play"), "Jugar");
    User::SetLanguage(-1);
    EXPECT_EQ(ExtensionMethod::Locale("play"), "플레이");
}

// The language is a plain number because these cases use the lookup that takes it as an argument,
// which leaves the device language out of the test.
struct BreakCase {
    const char* key;
    int language;
    const char* expected;
};

// Only a backslash directly followed by n is replaced. The "ja" text of "breaks" is stored as a,
// two backslashes, n, b: the second backslash forms the pair with the n, so the result is a, one
// backslash, a line break, b. Two pairs in a row must give two breaks, and a backslash at the very
// end has no next character to pair with.
TEST_F(LocaleTest, EveryBackslashNIsALineBreak) {
    const std::vector<BreakCase> cases = {
        {"two_lines", 10, "Stage\nclear"},
        {"breaks", 10, "One\nTwo\nThree"},
        {"breaks", 23, "\n\nLast\n"},  // side by side, first and last
        {"breaks", 22, "a\\\nb"},      // the backslash before the pair stays
        {"breaks", 14, "\n"},          // the text is nothing but a pair
        {"breaks", 34, "\\\\"},        // backslashes without an n stay
        {"two_lines", 23, "ends \\"},  // a lone backslash at the end stays
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(ExtensionMethod::Locale(c.key, c.language), c.expected)
            << c.key << " in " << c.language;
    }
}

// Null and empty are different answers: a null text gives the key, so the gap shows on screen,
// while an empty text is returned as it is. An unknown key and a language number without a column,
// such as 99, also give the key.
TEST_F(LocaleTest, AMissingTextGivesTheKeyAndAnEmptyOneStaysEmpty) {
    EXPECT_EQ(ExtensionMethod::Locale("no_such_key", 10), "no_such_key");
    EXPECT_EQ(ExtensionMethod::Locale("two_lines", 22), "two_lines");  // Japanese is null
    EXPECT_EQ(ExtensionMethod::Locale("two_lines", 15), "");           // German, meant empty
    // A member the row leaves out is decoded as the empty text, as every text column is.
    EXPECT_EQ(ExtensionMethod::Locale("two_lines", 14), "");
    EXPECT_EQ(ExtensionMethod::Locale("play", 99), "play");
}

// Each font gets a name and an empty file list, so a test can tell which one was chosen without
// needing font files on disk. Only six languages have a font here; the others have to fall back.
LocaleFontAssets* AddFontAssets(GameObject* object) {
    auto* assets = object->AddComponent<LocaleFontAssets>();
    assets->m_En = FontAsset{"en", {}};
    assets->m_Ko = FontAsset{"ko", {}};
    assets->m_Ja = FontAsset{"ja", {}};
    assets->m_Zh_Simp = FontAsset{"zh_simp", {}};
    assets->m_Zh_Trad = FontAsset{"zh_trad", {}};
    assets->m_Es = FontAsset{"es", {}};
    return assets;
}

// German, Thai, Chinese and Russian have no font of their own in the set, so they must come out as
// "en". The set is looked up again after each change of device language, without any refresh call.
TEST_F(LocaleTest, EachLanguageWritesWithItsFontOrTheEnglishOne) {
    AddFontAssets(world.CreateObject("Fonts"));
    const std::vector<LookupCase> cases = {
        {SystemLanguage::English, "en"},
        {SystemLanguage::German, "en"},
        {SystemLanguage::Thai, "en"},
        {SystemLanguage::Chinese, "en"},
        {SystemLanguage::Russian, "en"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Korean, "ko"},
        {SystemLanguage::Spanish, "es"},
        {SystemLanguage::ChineseSimplified, "zh_simp"},
        {SystemLanguage::ChineseTraditional, "zh_trad"},
    };
    for (const LookupCase& c : cases) {
        Device(c.device);
        EXPECT_EQ(LocaleFontAssets::currentFont().name, c.expected) << static_cast<int>(c.device);
    }
}

// Guards against a stale pointer: once the object is destroyed, singleton() must give null and not
// the old component. The second set shows that a null answer is not final, because a set added
// later is found again.
TEST_F(LocaleTest, TheFontSetIsFoundInTheSceneAndForgottenWithIt) {
    GameObject* first = world.CreateObject("Fonts");
    LocaleFontAssets* assets = AddFontAssets(first);
    EXPECT_EQ(LocaleFontAssets::singleton(), assets);

    Velmora::Runtime::Destroy(first);
    // The world runs one frame between Destroy and the check, so the removal has been carried out
    // by the time singleton() is read.
    world.Tick();
    EXPECT_EQ(LocaleFontAssets::singleton(), nullptr);

    LocaleFontAssets* next = AddFontAssets(world.CreateObject("Fonts"));
    EXPECT_EQ(LocaleFontAssets::singleton(), next);
}

// The assertion comes first because a font set still in the scene would answer instead of the
// built-in fonts, and the comparisons below would then say nothing about the fallback.
TEST_F(LocaleTest, WithoutAFontSetTheGamesOwnFontsAreUsed) {
    ASSERT_EQ(LocaleFontAssets::singleton(), nullptr);
    Device(SystemLanguage::Korean);
    EXPECT_EQ(LocaleFontAssets::currentFont(), FontAsset::Korean());
    Device(SystemLanguage::German);
    EXPECT_EQ(LocaleFontAssets::currentFont(), FontAsset::Latin());
}

// Depends on the fonts installed on the machine: each built-in font must find at least one
// existing file, and the Korean one must be a NanumGothic file. Here a failure can mean a missing
// font package and not a change in the code.
TEST_F(LocaleTest, EveryLanguageHasAFontFileOnThisMachine) {
    for (const FontAsset& font :
         {FontAsset::Latin(), FontAsset::Korean(), FontAsset::Japanese(),
          FontAsset::ChineseSimplified(), FontAsset::ChineseTraditional()}) {
        EXPECT_FALSE(font.File().empty()) << font.name;
    }
    EXPECT_NE(FontAsset::Korean().File().find("NanumGothic"), std::string::npos);
}

// The caption is always "Play"; the tests that use it look only at the label's font.
Velmora::Runtime::Text* Label(GameObject* parent, const char* name) {
    return Velmora::Runtime::Text::Create(name, parent, "Play");
}

// Both labels take the English font as soon as LocaleFont is added, without a refresh. The hidden
// one is switched off before the language changes, so it misses the refresh and still holds "en"
// until activation makes it read the current language again.
TEST_F(LocaleTest, MarkedLabelsTakeTheFontOfTheLanguageAndFollowARefresh) {
    Device(SystemLanguage::English);
    AddFontAssets(world.CreateObject("Fonts"));
    GameObject* screen = world.CreateObject("Screen");
    Velmora::Runtime::Text* title = Label(screen, "Title");
    auto* titleFont = title->GetGameObject()->AddComponent<LocaleFont>();
    Velmora::Runtime::Text* hidden = Label(screen, "Hidden");
    auto* hiddenFont = hidden->GetGameObject()->AddComponent<LocaleFont>();
    EXPECT_EQ(titleFont->Font().name, "en");
    EXPECT_EQ(titleFont->Label(), title);
    hidden->GetGameObject()->SetActive(false);

    Device(SystemLanguage::Korean);
    LocaleFontAssets::InvokeRefresh();

    EXPECT_EQ(titleFont->Font().name, "ko");
    EXPECT_EQ(hiddenFont->Font().name, "en");  // inactive labels do not listen
    hidden->GetGameObject()->SetActive(true);
    EXPECT_EQ(hiddenFont->Font().name, "ko");  // and catch up when shown
}

// Follows the font from the language down to the file that the renderer is given. The Korean entry
// lists a path that does not exist before the real one, so the label must skip it. Going back to
// English must clear the file again, or the label would keep drawing with the Korean font.
TEST_F(LocaleTest, ALanguageSwitchPutsItsFontFileOnTheLabel) {
    Device(SystemLanguage::English);
    LocaleFontAssets* assets = AddFontAssets(world.CreateObject("Fonts"));
    const std::string nanum = FontAsset::Korean().File();
    // With an empty path the Korean step would look the same as the English one, so the test stops
    // here if the font is not installed.
    ASSERT_FALSE(nanum.empty());
    assets->m_Ko = FontAsset{"ko", {"/no/such/font.ttf", nanum}};  // the first file that exists
    Velmora::Runtime::Text* title = Label(world.CreateObject("Screen"), "Title");
    title->GetGameObject()->AddComponent<LocaleFont>();
    EXPECT_EQ(title->Font(), "");  // a font without files: the renderer's own faces

    Device(SystemLanguage::Korean);
    LocaleFontAssets::InvokeRefresh();
    EXPECT_EQ(title->Font(), nanum);
    EXPECT_EQ(title->Style().font, nanum);

    Device(SystemLanguage::English);
    LocaleFontAssets::InvokeRefresh();
    EXPECT_EQ(title->Font(), "");
}

// A sprite with nothing but a name, which is what Shown() reads back to tell which picture an
// image has.
SpriteHandle Picture(const char* name) {
    auto sprite = std::make_shared<Velmora::Runtime::Sprite>();
    sprite->name = name;
    return sprite;
}

// A banner of three images with their pictures by language; the Japanese one has none for
// the third image, and the English array stops after two.
struct Banner {
    // These are plain pointers to objects made in the world, and Banner frees none of them. They
    // must not be used once `root` has been destroyed.
    GameObject* root = nullptr;
    LocaleImage* locale = nullptr;
    std::vector<Velmora::Runtime::Image*> images;
};

// Returns the banner still inactive, so the caller picks the moment when it first takes the
// language's pictures.
Banner MakeBanner(Velmora::Runtime::World& world, const char* name) {
    Banner banner;
    banner.root = world.CreateObject(name);
    // Switched off before LocaleImage is added, so the component becomes active only after its
    // targets and picture lists are filled.
    banner.root->SetActive(false);
    for (const char* image : {"a", "b", "c"}) {
        banner.images.push_back(Velmora::Runtime::Image::Create(image, banner.root));
        banner.images.back()->SetSprite(Picture("authored"));
    }
    banner.locale = banner.root->AddComponent<LocaleImage>();
    // Targets and pictures are matched by index: the second entry of each list belongs to image
    // "b".
    banner.locale->targets = banner.images;
    banner.locale->m_ko = {Picture("ko0"), Picture("ko1"), Picture("ko2")};
    banner.locale->m_ja = {Picture("ja0"), Picture("ja1"), nullptr};
    banner.locale->m_en = {Picture("en0"), Picture("en1")};
    return banner;
}

// Every image must have a sprite, since its name is read without a check; MakeBanner gives each
// one "authored" for that reason.
std::vector<std::string> Shown(const Banner& banner) {
    std::vector<std::string> names;
    for (const auto* image : banner.images) names.push_back(image->GetSprite()->name);
    return names;
}

// The third image shows the rule. Its Japanese entry is null, so "authored" stays; Korean sets
// "ko2"; the English list has no third entry, so "ko2" stays. What is shown can therefore depend
// on the languages that came before.
TEST_F(LocaleTest, PicturesFollowTheLanguageAndEmptyEntriesKeepWhatIsShown) {
    Device(SystemLanguage::Japanese);
    Banner banner = MakeBanner(world, "Banner");

    // Activation alone applies the pictures; no Refresh is called before the first check.
    banner.root->SetActive(true);

    EXPECT_EQ(LocaleImage::_singletone(), banner.locale);
    EXPECT_EQ(Shown(banner), (std::vector<std::string>{"ja0", "ja1", "authored"}));
    Device(SystemLanguage::Korean);
    LocaleImage::Refresh();
    EXPECT_EQ(Shown(banner), (std::vector<std::string>{"ko0", "ko1", "ko2"}));
    Device(SystemLanguage::German);  // every other language: the English pictures
    LocaleImage::Refresh();
    EXPECT_EQ(Shown(banner), (std::vector<std::string>{"en0", "en1", "ko2"}));
}

// Refresh reaches a single switch, the one activated last. Both banners start in Korean, and after
// the change to Japanese only the second one follows, keeping "ko2" where its list holds null.
// Destroying it does not hand the role back to the first banner, although that one is still
// active.
TEST_F(LocaleTest, TheLastActivatedPictureSwitchIsTheOneRefreshed) {
    Device(SystemLanguage::Korean);
    Banner first = MakeBanner(world, "First");
    Banner second = MakeBanner(world, "Second");
    first.root->SetActive(true);
    second.root->SetActive(true);
    EXPECT_EQ(LocaleImage::_singletone(), second.locale);

    Device(SystemLanguage::Japanese);
    LocaleImage::Refresh();
    EXPECT_EQ(Shown(first), (std::vector<std::string>{"ko0", "ko1", "ko2"}));
    EXPECT_EQ(Shown(second), (std::vector<std::string>{"ja0", "ja1", "ko2"}));

    Velmora::Runtime::Destroy(second.root);
    world.Tick();
    EXPECT_EQ(LocaleImage::_singletone(), nullptr);
    LocaleImage::Refresh();  // nothing to refresh, and nothing touched
    EXPECT_EQ(Shown(first), (std::vector<std::string>{"ko0", "ko1", "ko2"}));
}

// Instantiate is given a component but copies its whole object with the child images, and returns
// the component of the copy. The copied targets must point at the copy's own children; if they
// still pointed at the source images, a refresh of the copy would repaint the original banner.
TEST_F(LocaleTest, ACopiedBannerSwitchesItsOwnImages) {
    Device(SystemLanguage::English);
    Banner banner = MakeBanner(world, "Banner");
    banner.root->SetActive(true);

    LocaleImage* copy = Velmora::Runtime::Instantiate(banner.locale);

    ASSERT_NE(copy, nullptr);
    // Checked with ASSERT because the loop below indexes three targets.
    ASSERT_EQ(copy->targets.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy->targets[i], banner.images[i]);
        EXPECT_EQ(copy->targets[i]->GetGameObject()->Parent(), copy->GetGameObject());
    }
    EXPECT_EQ(LocaleImage::_singletone(), copy);
    EXPECT_EQ(copy->targets[0]->GetSprite()->name, "en0");
}

}  // namespace
}  // namespace DataTests
