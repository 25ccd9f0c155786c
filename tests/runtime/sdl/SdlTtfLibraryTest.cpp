// SDL2_ttf opened by name at the first font: the system's library opens with every
// function the game calls, the game's SDL2_ttf calls reach it, and a library that is
// missing or is not SDL2_ttf reads as not loaded with one clear error, logged once,
// instead of a crash.
#include "runtime/sdl/SdlTtfLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace Velmora::Runtime::Sdl {
namespace {

using Mosslight::Testing::LogCapture;

TEST(SdlTtfLibrary, TheSystemLibraryServesTheGamesFontCalls) {
    const SdlTtfLibrary& library = SdlTtfLibrary::Shared();
    ASSERT_TRUE(library.IsLoaded()) << library.Error();
    EXPECT_EQ(library.Error(), "");
    EXPECT_EQ(&SdlTtfLibrary::Shared(), &library);
    // The names the game calls reach the library: a font opens and measures a word.
    ASSERT_EQ(TTF_Init(), 0) << SDL_GetError();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    ASSERT_NE(font, nullptr) << SDL_GetError();
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "Moss", &w, &h), 0);
    EXPECT_GT(w, 20);
    EXPECT_GE(TTF_FontLineSkip(font), h - 1);
    EXPECT_NE(TTF_GlyphIsProvided32(font, 'M'), 0);
    TTF_CloseFont(font);
    // And from a file the caller opened, handed over: the same face at the same size.
    font = TTF_OpenFontRW(SDL_RWFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "rb"),
                          1, 20);
    ASSERT_NE(font, nullptr) << SDL_GetError();
    int sameW = 0, sameH = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "Moss", &sameW, &sameH), 0);
    EXPECT_EQ(sameW, w);
    EXPECT_EQ(sameH, h);
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(SdlTtfLibrary, AMissingOrForeignLibraryIsOneClearErrorLoggedOnce) {
    struct Case {
        const char* soname;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"libmosslight-missing.so.0",
         "fonts are unavailable: cannot open libmosslight-missing.so.0"},
        {"libc.so.6", "fonts are unavailable: libc.so.6 has no TTF_Init"},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        const SdlTtfLibrary library(c.soname);
        EXPECT_FALSE(library.IsLoaded()) << c.soname;
        EXPECT_EQ(library.Error().rfind(c.error, 0), 0u) << library.Error();
        EXPECT_EQ(library->init, nullptr) << c.soname;
        EXPECT_EQ(library->openFont, nullptr) << c.soname;
        EXPECT_TRUE(log.Messages(LogCapture::LogType::Warning).empty()) << c.soname;
        library.ReportOnce();
        library.ReportOnce();
        ASSERT_EQ(log.Messages(LogCapture::LogType::Warning).size(), 1u) << c.soname;
        EXPECT_EQ(log.Messages(LogCapture::LogType::Warning)[0], library.Error());
    }
}

}  // namespace
}  // namespace Velmora::Runtime::Sdl
