// Opening SDL2_ttf by its fixed name, and the game's SDL2_ttf functions passed on to it;
// see SdlTtfLibrary.h.
#include "runtime/sdl/SdlTtfLibrary.h"

#include "runtime/core/Log.h"
#include "runtime/io/SharedLibrary.h"

namespace Velmora::Runtime::Sdl {

// Defines the SDL2_ttf functions the game calls under their own C names and sends each call
// through a table of pointers filled from the opened library. Whichever call comes first opens the
// library through Shared(), even a lone TTF_Quit. TTF_Init, TTF_Quit and the two font openers
// check IsLoaded() before using the table. The rest go straight to it, so they need a font that
// one of the openers returned.
const SdlTtfLibrary& SdlTtfLibrary::Shared() {
    // Never destroyed: fonts may still be closed while the process's statics go away.
    static const SdlTtfLibrary& library = *new SdlTtfLibrary(SONAME);
    return library;
}

SdlTtfLibrary::SdlTtfLibrary(const char* soname) {
    SharedLibrary::Binding library(soname, "fonts are unavailable");
    Functions& f = _functions;
    // Nothing at compile time ties a name to its member: setFontStyle and setFontOutline share a
    // signature, so swapping their names would still build.
    library.Take("TTF_Init", f.init);
    library.Take("TTF_Quit", f.quit);
    library.Take("TTF_OpenFont", f.openFont);
    library.Take("TTF_OpenFontRW", f.openFontRw);
    library.Take("TTF_CloseFont", f.closeFont);
    library.Take("TTF_SetFontSize", f.setFontSize);
    library.Take("TTF_SetFontStyle", f.setFontStyle);
    library.Take("TTF_SetFontOutline", f.setFontOutline);
    library.Take("TTF_FontAscent", f.fontAscent);
    library.Take("TTF_FontLineSkip", f.fontLineSkip);
    library.Take("TTF_GlyphIsProvided32", f.glyphIsProvided32);
    library.Take("TTF_SizeUTF8", f.sizeUtf8);
    library.Take("TTF_RenderUTF8_Blended", f.renderUtf8Blended);
    (void)Keep(library);
}

void SdlTtfLibrary::ReportOnce() const {
    // The exchange hands back the old flag, so of several threads arriving together just one logs.
    if (!IsLoaded() && !_reported.exchange(true)) Log::Warning(Error());
}

}  // namespace Velmora::Runtime::Sdl

using Velmora::Runtime::Sdl::SdlTtfLibrary;

// The game's SDL2_ttf functions. Only TTF_Init can be reached without the library: every
// other one is called with a font, or after TTF_Init succeeded.
extern "C" {

int TTF_Init(void) {
    const SdlTtfLibrary& ttf = SdlTtfLibrary::Shared();
    if (!ttf.IsLoaded()) {
        ttf.ReportOnce();
        // SDL_SetError returns -1, which is also TTF_Init's failure value. The "%s" keeps a
        // percent sign in the error text from being read as a format.
        return SDL_SetError("%s", ttf.Error().c_str());
    }
    return ttf->init();
}

void TTF_Quit(void) {
    if (const SdlTtfLibrary& ttf = SdlTtfLibrary::Shared(); ttf.IsLoaded()) ttf->quit();
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    const SdlTtfLibrary& ttf = SdlTtfLibrary::Shared();
    if (!ttf.IsLoaded()) {
        SDL_SetError("%s", ttf.Error().c_str());
        return nullptr;
    }
    return ttf->openFont(file, ptsize);
}

TTF_Font* TTF_OpenFontRW(SDL_RWops* src, int freesrc, int ptsize) {
    const SdlTtfLibrary& ttf = SdlTtfLibrary::Shared();
    if (!ttf.IsLoaded()) {
        // A non-zero freesrc gives src to this call even when it fails. Closing comes before
        // SDL_SetError so that an error from the close cannot replace the message.
        if (freesrc != 0 && src != nullptr) SDL_RWclose(src);  // as the library would
        SDL_SetError("%s", ttf.Error().c_str());
        return nullptr;
    }
    return ttf->openFontRw(src, freesrc, ptsize);
}

void TTF_CloseFont(TTF_Font* font) {
    SdlTtfLibrary::Shared()->closeFont(font);
}

int TTF_SetFontSize(TTF_Font* font, int ptsize) {
    return SdlTtfLibrary::Shared()->setFontSize(font, ptsize);
}

void TTF_SetFontStyle(TTF_Font* font, int style) {
    SdlTtfLibrary::Shared()->setFontStyle(font, style);
}

void TTF_SetFontOutline(TTF_Font* font, int outline) {
    SdlTtfLibrary::Shared()->setFontOutline(font, outline);
}

int TTF_FontAscent(const TTF_Font* font) {
    return SdlTtfLibrary::Shared()->fontAscent(font);
}

int TTF_FontLineSkip(const TTF_Font* font) {
    return SdlTtfLibrary::Shared()->fontLineSkip(font);
}

int TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch) {
    return SdlTtfLibrary::Shared()->glyphIsProvided32(font, ch);
}

int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    return SdlTtfLibrary::Shared()->sizeUtf8(font, text, w, h);
}

// The surface is new and belongs to the caller, who frees it with SDL_FreeSurface; null means the
// rendering failed.
SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    return SdlTtfLibrary::Shared()->renderUtf8Blended(font, text, fg);
}

}  // extern "C"
