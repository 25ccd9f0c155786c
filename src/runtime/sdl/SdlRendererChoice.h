// Which SDL renderer draws the window. A real GPU draws fastest through SDL's accelerated
// renderer; where the accelerated renderer is itself a rasteriser on the CPU (Mesa's
// llvmpipe, softpipe, swrast) the software renderer is faster and far smaller, and it is
// what remains when the accelerated one cannot be made. MOSSLIGHT_RENDERER=accelerated or
// =software forces either.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

enum class RendererChoice { Auto, Software, Accelerated };

// "accelerated", "software"; anything else (or nothing) lets the machine decide.
[[nodiscard]] RendererChoice ParseRendererChoice(const char* text);

// Whether the name an OpenGL driver gives itself is one of a rasteriser on the CPU.
[[nodiscard]] bool IsSoftwareRasterizer(std::string_view glRenderer);

// Whether the machine has a GPU device at all (a DRI render node or a vendor's device);
// without one an accelerated renderer could only rasterise on the CPU, so it is not tried.
[[nodiscard]] bool HasGpuDevice();

// The renderer for `window` as `choice` asks; `description` says which one it is and why.
// Null when not even the software renderer can be made.
[[nodiscard]] RendererPtr CreateWindowRenderer(SDL_Window* window, RendererChoice choice,
                                               std::string& description);

}  // namespace Velmora::Runtime::Sdl
