// SDL2_ttf, opened when the render device first needs its fonts instead of being linked.
// A linked SDL2_ttf makes the loader map and bind ten libraries (FreeType, HarfBuzz, GLib,
// Graphite, PCRE, Brotli, libpng, zlib) before the game's first line runs, so the window
// showed that much later; opened after the window is up, they cost the same but the
// player sees the window sooner. (Opened on a second thread while SDL opens the display
// they slowed the display's start by as much as they saved: both are busy on the CPU.)
//
// The rest of the backend calls SDL2_ttf's functions as declared in its header: this file
// defines each one the game uses, and each passes the call on to the opened library. A
// function the game starts to use needs its line here; the linker names any missing.
//
// A library that is missing or lacks a function is no crash: TTF_Init fails with one
// error text (logged once as a warning, by the caller of TTF_Init), and the game draws
// its labels empty.
#pragma once

#include <SDL_ttf.h>

#include <atomic>
#include <string>

#include "runtime/io/SharedLibrary.h"

namespace Velmora::Runtime::Sdl {

// Every function the game calls, with SDL2_ttf's own signatures.
struct SdlTtfFunctions {
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFont) openFont = nullptr;
    decltype(&TTF_OpenFontRW) openFontRw = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontSize) setFontSize = nullptr;
    decltype(&TTF_SetFontStyle) setFontStyle = nullptr;
    decltype(&TTF_SetFontOutline) setFontOutline = nullptr;
    decltype(&TTF_FontAscent) fontAscent = nullptr;
    decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&TTF_GlyphIsProvided32) glyphIsProvided32 = nullptr;
    decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
    decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
};

class SdlTtfLibrary : public SharedLibrary::Opened<SdlTtfFunctions> {
public:
    using Functions = SdlTtfFunctions;

    // The only SDL2_ttf the game opens: a fixed name, found the system's usual way.
    static constexpr const char* SONAME = "libSDL2_ttf-2.0.so.0";

    // The game's library, opened by the first call (from any thread); every later call
    // gives the same one. It stays mapped for the life of the process.
    [[nodiscard]] static const SdlTtfLibrary& Shared();

    // Opens `soname` now. The game opens only SONAME, through Shared(); tests name a
    // library that is not there to see the fonts fail cleanly.
    explicit SdlTtfLibrary(const char* soname);

    // Logs Error() as a warning the first time it is called for a library not loaded.
    void ReportOnce() const;

private:
    mutable std::atomic<bool> _reported{false};
};

}  // namespace Velmora::Runtime::Sdl
