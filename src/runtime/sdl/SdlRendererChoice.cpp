// Choosing the window's renderer; see SdlRendererChoice.h.
#include "runtime/sdl/SdlRendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Velmora::Runtime::Sdl {

namespace {

// Picks between SDL's accelerated and software renderers for a window and puts the reason into
// words. In the automatic case a look at the device files comes first; an accelerated renderer is
// then really made, because its driver's name can only be asked through a live context, and it is
// given up again when that name belongs to a CPU rasteriser. Every path that does not return the
// accelerated renderer ends in the one software creation at the bottom.
constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER

// The OpenGL driver's own name for the renderer's context, or empty for other drivers.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
    const std::string_view name = info.name;
    if (name.substr(0, 6) != "opengl") return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString needs a current context to answer, so without one the name stays empty, which
    // IsSoftwareRasterizer takes as no CPU rasteriser.
    if (get == nullptr || SDL_GL_GetCurrentContext() == nullptr) return {};
    const unsigned char* text = get(GL_RENDERER_NAME);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

RendererChoice ParseRendererChoice(const char* text) {
    if (text == nullptr) return RendererChoice::Auto;
    const std::string_view value = text;
    if (value == "accelerated") return RendererChoice::Accelerated;
    if (value == "software") return RendererChoice::Software;
    return RendererChoice::Auto;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (lower.find(cpu) != std::string::npos) return true;
    }
    return false;
}

bool HasGpuDevice() {
    std::error_code error;
    // With the error_code a missing /dev/dri gives an empty loop instead of an exception, and the
    // second check decides.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        // A prefix test: "renderD128" counts, "card0" does not.
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

RendererPtr CreateWindowRenderer(SDL_Window* window, RendererChoice choice,
                                 std::string& description) {
    RendererPtr renderer;
    if (choice == RendererChoice::Accelerated ||
        (choice == RendererChoice::Auto && HasGpuDevice())) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
        if (!renderer) {
            description = std::string("software (no GPU renderer: ") + SDL_GetError() + ")";
        } else if (const std::string gl = GlRendererName(renderer.get());
                   choice == RendererChoice::Auto && IsSoftwareRasterizer(gl)) {
            // SDL allows a window one renderer at a time, so this one must be gone before the
            // software one is created below.
            renderer.reset();
            description = "software (the GPU renderer is " + gl + ", on the CPU)";
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer.get(), &info);
            description = std::string("accelerated (") + (info.name ? info.name : "?") +
                          (gl.empty() ? "" : ", " + gl) + ")";
            return renderer;
        }
    } else {
        description = choice == RendererChoice::Software ? "software (asked for)"
                                                         : "software (no GPU device)";
    }
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return renderer;
}

}  // namespace Velmora::Runtime::Sdl
