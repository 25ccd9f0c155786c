// SDL2_image opened by name at the first SVG: the system's library opens with every
// function the rasteriser calls, and a library that is missing or is not SDL2_image reads
// as not loaded with one clear error, logged once, instead of a crash.
#include "runtime/sdl/SdlImageLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace Velmora::Runtime::Sdl {
namespace {

using Mosslight::Testing::LogCapture;

TEST(SdlImageLibrary, TheSystemLibraryOpensOnceWithEveryFunction) {
    const SdlImageLibrary& library = SdlImageLibrary::Shared();
    ASSERT_TRUE(library.IsLoaded()) << library.Error();
    EXPECT_EQ(library.Error(), "");
    EXPECT_EQ(&SdlImageLibrary::Shared(), &library);
    // An SVG read through the table at the size asked for.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<rect width='10' height='10' fill='#00ff00'/></svg>";
    SDL_RWops* file = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(library->isSvg(file), 1);
    SDL_Surface* picture = library->loadSizedSvg(file, 24, 24);
    SDL_RWclose(file);
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    EXPECT_EQ(picture->w, 24);
    EXPECT_EQ(picture->h, 24);
    SDL_FreeSurface(picture);
}

TEST(SdlImageLibrary, AMissingOrForeignLibraryIsOneClearErrorLoggedOnce) {
    struct Case {
        const char* soname;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"libmosslight-missing.so.0",
         "SVG pictures are unavailable: cannot open libmosslight-missing.so.0"},
        {"libc.so.6", "SVG pictures are unavailable: libc.so.6 has no IMG_isSVG"},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        const SdlImageLibrary library(c.soname);
        EXPECT_FALSE(library.IsLoaded()) << c.soname;
        EXPECT_EQ(library.Error().rfind(c.error, 0), 0u) << library.Error();
        EXPECT_EQ(library->isSvg, nullptr) << c.soname;
        EXPECT_EQ(library->loadSizedSvg, nullptr) << c.soname;
        ASSERT_EQ(log.Messages(LogCapture::LogType::Warning).size(), 1u) << c.soname;
        EXPECT_EQ(log.Messages(LogCapture::LogType::Warning)[0], library.Error());
    }
}

}  // namespace
}  // namespace Velmora::Runtime::Sdl
