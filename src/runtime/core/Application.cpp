// Application facts and requests, and the device language read from the locale names of
// the environment ("ko_KR.UTF-8", "zh_Hant_TW", "pt-BR", "C").
#include "runtime/core/Application.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "runtime/core/World.h"

namespace Velmora::Runtime {
namespace {

// Keeps one state record for the whole process, which the static getters and setters read and
// write. Frame rate, full screen and quitting are stored wishes; nothing here acts on them. The
// language is worked out on first request: the locale name is lowercased, split into language and
// rest and looked up in a table, with Chinese decided by script or region, and the answer is kept.
// A pause notice that changes the state is stored and then passed to the current world.
struct ApplicationState {
    std::string productName = "Mosslight";
#ifdef MOSSLIGHT_VERSION
    // The macro must expand to something a std::string can be built from, such as a quoted
    // literal.
    std::string version = MOSSLIGHT_VERSION;
#else
    std::string version = "0.1.0";
#endif
    // Empty means not worked out yet. Unknown is a stored answer like the others, so a failed
    // detection is not repeated.
    std::optional<SystemLanguage> language;
    int targetFrameRate = -1;
    bool fullScreen = false;
    bool paused = false;
    bool quitRequested = false;
};

ApplicationState& State() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static ApplicationState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The code must be written in lower case, because it is compared with a name that Lower has
// already converted.
struct LanguageCode {
    const char* code;
    SystemLanguage language;
};

// ISO 639 codes (two letters, and the old or alternative ones still seen in locale names).
constexpr std::array<LanguageCode, 49> LANGUAGE_CODES{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},         {"zh", SystemLanguage::ChineseSimplified},
    {"c", SystemLanguage::English},
}};

// Traditional script: named outright, or implied by the region.
bool IsTraditionalChinese(const std::string& rest) {
    // The piece collected since the last separator. For "hant_tw" it is "hant" at the underscore,
    // which already decides; for "hans_cn" neither piece matches.
    std::string part;
    auto isTraditional = [](const std::string& p) {
        return p == "hant" || p == "tw" || p == "hk" || p == "mo";
    };
    for (char c : rest) {
        if (c == '_' || c == '-') {
            if (isTraditional(part)) return true;
            part.clear();
        } else {
            part += c;
        }
    }
    // The last piece has no separator after it and is tested here; for a plain "tw" this is the
    // only test made.
    return isTraditional(part);
}

}  // namespace

const std::string& Application::ProductName() {
    return State().productName;
}
void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}
const std::string& Application::Version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    // Encoding and modifier ("ko_KR.UTF-8", "sr_RS@latin") say nothing about the language.
    const std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
    // Also the result for a name that begins with "." or "@", as nothing is left in front of it.
    if (name.empty()) return SystemLanguage::Unknown;
    if (name == "posix") return SystemLanguage::English;
    const std::size_t split = name.find_first_of("_-");
    const std::string language = name.substr(0, split);
    // Without the check, npos + 1 would wrap to 0 and a bare "zh" would come back as its own rest.
    // With it, "zh_Hant_TW.UTF-8" gives "zh" and "hant_tw", and "ko" gives "ko" and an empty rest.
    const std::string rest = split == std::string::npos ? std::string() : name.substr(split + 1);
    // Decided before the table, where a lookup by language code alone could not tell the two
    // scripts apart.
    if (language == "zh") {
        return IsTraditionalChinese(rest) ? SystemLanguage::ChineseTraditional
                                          : SystemLanguage::ChineseSimplified;
    }
    for (const LanguageCode& entry : LANGUAGE_CODES) {
        if (language == entry.code) return entry.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage Application::LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and the next one is tried. The first one with text
        // decides, even when its language is not known: LC_ALL=xx with LANG=ko_KR gives Unknown,
        // not Korean.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

SystemLanguage Application::GetSystemLanguage() {
    ApplicationState& state = State();
    // Later changes to the environment go unnoticed, and a language set before the first request
    // keeps the environment from being read.
    if (!state.language) state.language = LanguageFromEnvironment();
    return *state.language;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
bool Application::FullScreen() {
    return State().fullScreen;
}
void Application::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}

void Application::NotifyPause(bool paused) {
    ApplicationState& state = State();
    if (state.paused == paused) return;
    // Stored before the broadcast, so a behaviour that asks IsPaused while handling the notice
    // gets the new state. With no current world the state is still recorded.
    state.paused = paused;
    if (World* world = World::Current()) world->BroadcastApplicationPause(paused);
}

bool Application::IsPaused() {
    return State().paused;
}

void Application::Quit() {
    // Raises a flag that no function here lowers; the caller carries on as usual after this
    // returns.
    State().quitRequested = true;
}
bool Application::QuitRequested() {
    return State().quitRequested;
}

}  // namespace Velmora::Runtime
