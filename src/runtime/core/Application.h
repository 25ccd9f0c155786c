// Facts about the running application and requests to the platform: product name and
// version, the device's language, the wanted frame rate and full screen (the window
// backend reads them), pause and resume notices, and the request to quit.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Runtime {

// Device languages, numbered as the game's profile and locale tables store them.
enum class SystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,  // script not given
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

class Application {
public:
    [[nodiscard]] static const std::string& ProductName();
    static void SetProductName(std::string name);
    [[nodiscard]] static const std::string& Version();
    static void SetVersion(std::string version);

    // The device language: from the environment's locale (LC_ALL, then LC_MESSAGES, then
    // LANG) unless set; Unknown when none names a known language.
    [[nodiscard]] static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // "ko_KR.UTF-8" -> Korean, "zh_TW" -> ChineseTraditional, "zh" -> ChineseSimplified,
    // "C" -> English, "" or an unknown code -> Unknown.
    [[nodiscard]] static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The language named by the first of LC_ALL, LC_MESSAGES, LANG that is set.
    [[nodiscard]] static SystemLanguage LanguageFromEnvironment();

    // Frames per second the game asks for; 0 or less: as fast as the display allows.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static bool FullScreen();
    static void SetFullScreen(bool fullScreen);

    // The platform tells of going to and coming back from the background; every active and
    // enabled behaviour of the current world gets OnApplicationPause. A repeated notice of
    // the same state is not passed on.
    static void NotifyPause(bool paused);
    [[nodiscard]] static bool IsPaused();

    static void Quit();
    [[nodiscard]] static bool QuitRequested();
};

}  // namespace Velmora::Runtime
