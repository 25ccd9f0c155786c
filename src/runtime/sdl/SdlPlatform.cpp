// The SDL platform: window or offscreen picture, events, pacing; see SdlPlatform.h.
#include "runtime/sdl/SdlPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/core/Log.h"
#include "runtime/render/Screen.h"
#include "runtime/sdl/SdlLoopWake.h"
#include "runtime/sdl/SdlPngFile.h"
#include "runtime/sdl/SdlSurfaceScale.h"
#include "runtime/sdl/SdlTtfLibrary.h"

namespace Velmora::Runtime::Sdl {

namespace {

constexpr int MAX_SCREENSHOT_FRAMES = 100000;
// Longer idle waits (a timer a day away, none at all) wait for input alone.
constexpr double MAX_IDLE_WAIT_SECONDS = 86400.0;

bool ParseCount(const char* text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 1 || parsed > MAX_SCREENSHOT_FRAMES) return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

bool PlatformOptions::ParseArgs(int argc, const char* const* argv, PlatformOptions& options,
                                std::string& error) {
    options.renderer = ParseRendererChoice(std::getenv("MOSSLIGHT_RENDERER"));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshotPath = argv[++i];
            options.offscreen = true;
        } else if (arg == "--frames") {
            if (i + 1 >= argc || !ParseCount(argv[i + 1], options.screenshotFrames)) {
                error = "--frames needs a whole number from 1 to 100000";
                return false;
            }
            ++i;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--windowed") {
            options.fullscreen = false;
        } else if (arg == "--offscreen") {
            options.offscreen = true;
        }
    }
    return true;
}

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
    if (_fontLibrary.joinable()) _fontLibrary.join();
    _windowPages.Finish();
    _audio.reset();
    _device.reset();
    _frame.reset();
    _renderer.reset();
    _surface.reset();
    _window.reset();
    if (_wakes) RemoveLoopWake();
    if (_subsystems != 0) SDL_QuitSubSystem(_subsystems);
}

bool SdlPlatform::Init(const PlatformOptions& options) {
    _options = options;
    _options.targetFrameRate = std::clamp(_options.targetFrameRate, 1, 1000);
    // With the software renderer, SDL would otherwise route each frame through OpenGL on the
    // CPU: nearly twice the frame time and far more memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    bool ok = false;
    if (!_options.offscreen) {
        ok = InitWindow();
        // The render device opens the fonts first thing.
        if (_fontLibrary.joinable()) _fontLibrary.join();
        // Playing needs a window: an unseen game would only spin offscreen for ever.
        if (!ok) {
            Log::Error(
                "no display to play on: start Mosslight in a desktop session, or draw "
                "offscreen with --screenshot FILE --frames N");
            return false;
        }
    }
    if (!ok) ok = InitOffscreen();
    if (!ok) return false;
    _device = std::make_unique<SdlRenderDevice>(_renderer.get());
    // A software renderer draws into a surface that keeps its pixels between frames, so
    // only what changed needs drawing again; a GPU renderer gets a texture that keeps them.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(_renderer.get(), &info) == 0 &&
                          (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _device->SetRetained(software);
    if (!software) {
        SDL_RenderSetVSync(_renderer.get(), 1);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
        KeepFrameInTexture(w, h);
    }
    UpdateMapping();
    _audio = std::make_unique<SdlAudioDevice>(_options.audio && _options.screenshotPath.empty());
    _lastFrame = SDL_GetPerformanceCounter();
    _dirty = true;
    if (software && _window) BringInWindowPicture();
    return true;
}

void SdlPlatform::BringInWindowPicture() {
    // The software renderer draws straight into the window's picture, shared memory the X
    // server reads from, and the first present was the first write to each of its pages:
    // some 900 page faults for a 720 x 1280 window, 5 ms of it. Brought in on a thread while
    // the first scene is built, the present only writes. Only now, after the fonts'
    // libraries: opening them changes the memory map, and the two would wait on each other.
    // The renderer made the picture already; asking again hands back the same one.
    SDL_Surface* picture = SDL_GetWindowSurface(_window.get());
    if (picture == nullptr || picture->pixels == nullptr || picture->h <= 0) return;
    _windowPages.Start(picture->pixels, static_cast<std::size_t>(picture->pitch) * picture->h);
}

bool SdlPlatform::InitWindow() {
    // No SDL timers are used: the loop waits on events with a timeout, so no timer thread.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("video unavailable: ") + SDL_GetError());
        return false;
    }
    _subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // With no display SDL falls back to drivers whose windows nobody sees.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        Log::Warning("video driver '" + driver + "' shows no window");
        return false;
    }
    // SDL2_ttf and its ten libraries load while SDL makes the window and its renderer, which
    // mostly wait for the X server. Not beside the display's opening: that is busy itself,
    // and the two slowed each other by as much as the thread took off.
    _fontLibrary = std::thread([] { (void)SdlTtfLibrary::Shared(); });
    // Only a window's loop sleeps; offscreen runs never wait.
    _wakes = InstallLoopWake();
    int height = _options.windowHeight;
    if (height <= 0) {
        SDL_Rect usable{0, 0, REFERENCE_WIDTH, REFERENCE_HEIGHT};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable.h = REFERENCE_HEIGHT;
        height = std::min(REFERENCE_HEIGHT, static_cast<int>(usable.h * 0.9));
    }
    height = std::max(height, 320);
    const int width = height * REFERENCE_WIDTH / REFERENCE_HEIGHT;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window.reset(SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!_window) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
    std::string description;
    _renderer = CreateWindowRenderer(_window.get(), _options.renderer, description);
    if (_renderer) Log::Info("renderer: " + description);
    if (!_renderer) {
        Log::Warning(std::string("no renderer: ") + SDL_GetError());
        _window.reset();
        return false;
    }
    // Text arrives only while an input field asks for it (the phone's keyboard).
    SDL_StopTextInput();
    return true;
}

bool SdlPlatform::InitOffscreen() {
    if (_subsystems == 0 && SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
        _subsystems = SDL_INIT_EVENTS;
    }
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, REFERENCE_WIDTH, REFERENCE_HEIGHT, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (_surface) _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    if (!_renderer) {
        Log::Error(std::string("cannot draw even offscreen: ") + SDL_GetError());
        _surface.reset();
        return false;
    }
    return true;
}

void SdlPlatform::KeepFrameInTexture(int width, int height) {
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    _frame.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_TARGET, std::max(width, 1),
                                   std::max(height, 1)));
    if (_frame && SDL_SetRenderTarget(_renderer.get(), _frame.get()) == 0) {
        SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
        _device->SetRetained(true);
    } else {
        _frame.reset();
        _device->SetRetained(false);  // drawn whole at every change, straight to the window
    }
    _device->LosePicture();
}

void SdlPlatform::UpdateMapping() {
    int outW = REFERENCE_WIDTH;
    int outH = REFERENCE_HEIGHT;
    if (_frame) SDL_SetRenderTarget(_renderer.get(), nullptr);  // the window's own size
    SDL_GetRendererOutputSize(_renderer.get(), &outW, &outH);
    if (_frame) {
        int frameW = 0, frameH = 0;
        SDL_QueryTexture(_frame.get(), nullptr, nullptr, &frameW, &frameH);
        if (frameW != outW || frameH != outH) {
            KeepFrameInTexture(outW, outH);
        } else {
            SDL_SetRenderTarget(_renderer.get(), _frame.get());
        }
    }
    int winW = outW;
    int winH = outH;
    if (_window) SDL_GetWindowSize(_window.get(), &winW, &winH);
    const ScreenMapping mapping = ScreenMapping::Fit(outW, outH);
    Screen::SetSize(outW, outH);
    const ScreenMapping& current = _device->Mapping();
    const bool changed =
        !_mappingSet || current.outputWidth != outW || current.outputHeight != outH;
    _space.mapping = mapping;
    _space.windowWidth = std::max(winW, 1);
    _space.windowHeight = std::max(winH, 1);
    _space.pixelsPerPointX = static_cast<float>(outW) / static_cast<float>(_space.windowWidth);
    _space.pixelsPerPointY = static_cast<float>(outH) / static_cast<float>(_space.windowHeight);
    if (changed) {
        _device->SetMapping(mapping);
        _mappingSet = true;
        _dirty = true;
    }
}

bool SdlPlatform::PumpEvents(Input& input) {
    input.BeginFrame();
    if (_window && input.TextInputWanted() != _textInput) {
        _textInput = input.TextInputWanted();
        if (_textInput)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Pause(false);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                _device->ClearCaches();  // the picture with them
                _dirty = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window, input);
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
                if (event.key.repeat == 0 && _window && (key == SDLK_F11 || altEnter)) {
                    ToggleFullscreen();
                }
                TranslateInputEvent(event, _space, input);
                break;
            }
            default:
                // A wake from another thread only ends the wait: this frame runs what it sent.
                if (!TakeLoopWake(event)) TranslateInputEvent(event, _space, input);
                break;
        }
    }
    if (_audio) _audio->Poll();
    return quit;
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event, Input& input) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            _dirty = true;
            _presentWhole = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // A new window size gives the software renderer a new surface: what was kept
            // of the last picture is gone even when the letterbox ends up the same.
            _device->LosePicture();
            UpdateMapping();
            _dirty = true;
            _presentWhole = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Pause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Pause(false);
            _dirty = true;
            _presentWhole = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input.ReleaseAll();
            if (_onFocus) _onFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (_onFocus) _onFocus(true);
            break;
        default:
            break;
    }
}

void SdlPlatform::Pause(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (!paused) {
        _dirty = true;
        _presentWhole = true;
    }
    if (_onPause) _onPause(paused);
}

void SdlPlatform::BeginFrame() {
    UpdateMapping();
}

void SdlPlatform::EndFrame() {
    if (_dirty && _window) {
        if (_frame) {
            SDL_SetRenderTarget(_renderer.get(), nullptr);
            SDL_RenderCopy(_renderer.get(), _frame.get(), nullptr, nullptr);
            SDL_RenderPresent(_renderer.get());
            SDL_SetRenderTarget(_renderer.get(), _frame.get());
        } else {
            // A software window shows again only the rectangles drawn since the last
            // frame: the rest of its surface on the display is as it was.
            const bool whole = _device->TakeTouched(_touched) || _presentWhole;
            _presentWhole = false;
            if (whole) {
                SDL_RenderPresent(_renderer.get());
            } else if (!_touched.empty()) {
                SDL_RenderFlush(_renderer.get());
                if (SDL_UpdateWindowSurfaceRects(_window.get(), _touched.data(),
                                                 static_cast<int>(_touched.size())) != 0) {
                    SDL_RenderPresent(_renderer.get());
                }
            }
        }
        // The first present wrote every page of the picture it needed.
        _windowPages.Finish();
    }
    _dirty = false;
}

bool SdlPlatform::EventWaiting() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

bool SdlPlatform::WaitForNextFrame(double idleSeconds) {
    if (IsOffscreen()) return false;  // screenshots and tests run as fast as they can
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / static_cast<Uint64>(_options.targetFrameRate);
    Uint64 now = SDL_GetPerformanceCounter();
    if (!_dirty && !_paused) {
        // Nothing moves: sleep until the player does something or a timer is due, with no
        // wake-up in between.
        const auto waited = [&] {
            return static_cast<double>(SDL_GetPerformanceCounter() - _lastFrame) /
                   static_cast<double>(frequency);
        };
        // Never sooner than the next frame: a world that wants every frame while its
        // picture stands still runs at the frame rate, not flat out.
        const double frameSeconds = 1.0 / static_cast<double>(_options.targetFrameRate);
        const double wait = std::max(idleSeconds, frameSeconds);
        // First the pictures the screen asked to have ready, one at a time, until the player
        // does something or a timer is due; once they are made, the wait costs nothing again.
        while (waited() < wait && !EventWaiting() && _device->WarmUpOne()) {
        }
        const double seconds = std::max(0.0, wait - waited());
        if (seconds > MAX_IDLE_WAIT_SECONDS) {
            SDL_WaitEvent(nullptr);
        } else if (const int ms = static_cast<int>(std::ceil(seconds * 1000.0)); ms > 0) {
            SDL_WaitEventTimeout(nullptr, ms);
        }
        _lastFrame = SDL_GetPerformanceCounter();
        return true;
    }
    const Uint64 due = _lastFrame + frameTicks;
    if (now < due) {
        const auto ms = static_cast<Uint32>((due - now) * 1000 / frequency);
        if (ms > 0) SDL_Delay(ms);
        now = SDL_GetPerformanceCounter();
    }
    // A late frame does not make the next ones hurry.
    _lastFrame = now > due + frameTicks ? now : std::max(due, _lastFrame);
    return false;
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
    if (!_window) return;
    if (SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        Log::Warning(std::string("full screen refused: ") + SDL_GetError());
    }
    _options.fullscreen = IsFullscreen();
    _device->LosePicture();
    UpdateMapping();
    _dirty = true;
    _presentWhole = true;
}

bool SdlPlatform::IsFullscreen() const {
    return _window && (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::SetTargetFrameRate(int framesPerSecond) {
    _options.targetFrameRate = std::clamp(framesPerSecond <= 0 ? 60 : framesPerSecond, 1, 1000);
}

SurfacePtr SdlPlatform::CaptureFrame() {
    SDL_RenderFlush(_renderer.get());
    const SDL_Rect frame = _space.mapping.Viewport();
    SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, frame.w, frame.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) return nullptr;
    if (_surface) {
        SDL_Rect source = frame;
        SDL_SetSurfaceBlendMode(_surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(_surface.get(), &source, shot.get(), nullptr);
    } else if (SDL_RenderReadPixels(_renderer.get(), &frame, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                    shot->pitch) != 0) {
        return nullptr;
    }
    if (shot->w == REFERENCE_WIDTH && shot->h == REFERENCE_HEIGHT) return shot;
    return ResizeSurface(shot.get(), REFERENCE_WIDTH, REFERENCE_HEIGHT);
}

bool SdlPlatform::SavePng(const std::string& path) {
    SurfacePtr shot = CaptureFrame();
    if (!shot) {
        Log::Error("screenshot failed: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    if (std::string why; !WritePng(shot.get(), path, why)) {
        Log::Error("screenshot not written: " + path + " (" + why + ")");
        return false;
    }
    return true;
}

std::vector<std::uint32_t> SdlPlatform::Pixels() {
    SurfacePtr shot = CaptureFrame();
    if (!shot || SDL_LockSurface(shot.get()) != 0) return {};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(shot->w) * static_cast<std::size_t>(shot->h));
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(shot->pixels) + static_cast<std::ptrdiff_t>(y) * shot->pitch);
        pixels.insert(pixels.end(), row, row + shot->w);
    }
    SDL_UnlockSurface(shot.get());
    return pixels;
}

Color SdlPlatform::ReadPixel(int x, int y) {
    const ScreenMapping& m = _space.mapping;
    SDL_Rect pixel{static_cast<int>(m.PixelX(static_cast<float>(x) + 0.5f)),
                   static_cast<int>(m.PixelY(static_cast<float>(y) + 0.5f)), 1, 1};
    Uint32 value = 0;
    SDL_RenderFlush(_renderer.get());
    if (_surface) {
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= _surface->w || pixel.y >= _surface->h)
            return Color::Clear();
        const auto* row = static_cast<const Uint8*>(_surface->pixels) +
                          static_cast<std::ptrdiff_t>(pixel.y) * _surface->pitch;
        value = reinterpret_cast<const Uint32*>(row)[pixel.x];
    } else if (SDL_RenderReadPixels(_renderer.get(), &pixel, SDL_PIXELFORMAT_ARGB8888, &value, 4) !=
               0) {
        return Color::Clear();
    }
    return Color::Rgba8(static_cast<std::uint8_t>((value >> 16) & 0xff),
                        static_cast<std::uint8_t>((value >> 8) & 0xff),
                        static_cast<std::uint8_t>(value & 0xff),
                        static_cast<std::uint8_t>((value >> 24) & 0xff));
}

}  // namespace Velmora::Runtime::Sdl
