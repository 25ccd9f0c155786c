// The SDL side of a running game: the portrait window (resizable, letterboxed, high-DPI,
// full screen on F11) or, with no display or for screenshots, an offscreen 720 x 1280
// picture drawn by the same renderer; the event pump that feeds the game's input; the frame
// pacing that sleeps while nothing on screen changes; and the audio device.
//
// A frame, as the frame driver runs it:
//   quit = platform.PumpEvents(Input::Main());   // input for this frame
//   platform.BeginFrame();                       // follows window resizes
//   ... update the game; if anything changed: platform.MarkDirty() ...
//   if (platform.IsDirty()) { draw through platform.Device(); }
//   platform.EndFrame();                         // presents a dirty picture, nothing else
//   platform.WaitForNextFrame(secondsUntilNextTimer);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/input/Input.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/sdl/SdlAudioDevice.h"
#include "runtime/sdl/SdlEvents.h"
#include "runtime/sdl/SdlHandles.h"
#include "runtime/sdl/SdlRenderDevice.h"
#include "runtime/sdl/SdlRendererChoice.h"
#include "util/PagesAhead.h"

namespace Velmora::Runtime::Sdl {

struct PlatformOptions {
    std::string title = "Mosslight";
    bool offscreen = false;  // draw into a 720 x 1280 picture; no window, no display needed
    bool fullscreen = false;
    int windowHeight = 0;  // 0: most of the display's height, at most 1280
    int targetFrameRate = 60;
    bool audio = true;
    // The window's renderer: the GPU's where there is a real one, else the software renderer
    // (see SdlRendererChoice.h). MOSSLIGHT_RENDERER=accelerated or =software forces either.
    RendererChoice renderer = RendererChoice::Auto;
    std::string screenshotPath;  // --screenshot FILE: offscreen, save the last frame, exit
    int screenshotFrames = 1;    // --frames N

    // Reads the backend's arguments (--screenshot FILE, --frames N, --fullscreen,
    // --windowed, --offscreen) and MOSSLIGHT_RENDERER; other arguments are left to the game.
    // False with `error` set for a malformed value.
    static bool ParseArgs(int argc, const char* const* argv, PlatformOptions& options,
                          std::string& error);
};

class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window (or the offscreen picture when asked: --offscreen, --screenshot) and
    // the audio. False, after a log line, when the asked-for surface can't be had: no
    // display for a window, or no memory for the picture.
    bool Init(const PlatformOptions& options);

    // Starts the input's frame and feeds it every pending event. True when the player asked
    // to quit (window closed, or the system asked).
    bool PumpEvents(Input& input);
    void BeginFrame();
    // Shows the picture when it was marked dirty, and clears the mark.
    void EndFrame();
    // Waits until the next frame is due. When nothing is dirty, sleeps until an event arrives
    // or `idleSeconds` pass (the next timer of the game; infinity: none), whichever is
    // first, and returns true.
    bool WaitForNextFrame(double idleSeconds);

    void MarkDirty() { _dirty = true; }
    [[nodiscard]] bool IsDirty() const { return _dirty; }

    [[nodiscard]] SdlRenderDevice& Device() { return *_device; }
    [[nodiscard]] IAudioDevice& Audio() { return *_audio; }
    [[nodiscard]] bool IsOffscreen() const { return _surface != nullptr; }
    [[nodiscard]] const PlatformOptions& Options() const { return _options; }

    void SetFullscreen(bool fullscreen);
    [[nodiscard]] bool IsFullscreen() const;
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] int TargetFrameRate() const { return _options.targetFrameRate; }

    // The frame as drawn so far, as a 720 x 1280 PNG, written atomically (temporary file,
    // then rename). Call after drawing and before EndFrame.
    bool SavePng(const std::string& path);
    // Every pixel of the 720 x 1280 frame as drawn so far, ARGB, row by row (picture tests
    // compare two of them); empty when the frame cannot be read.
    [[nodiscard]] std::vector<std::uint32_t> Pixels();
    // The colour at a point of the reference frame, as drawn so far.
    [[nodiscard]] Color ReadPixel(int x, int y);

    // Application pause notices (minimised, sent to the background) and focus changes.
    void SetPauseHandler(std::function<void(bool paused)> handler) {
        _onPause = std::move(handler);
    }
    void SetFocusHandler(std::function<void(bool focused)> handler) {
        _onFocus = std::move(handler);
    }

private:
    bool InitWindow();
    void BringInWindowPicture();
    bool InitOffscreen();
    // A GPU renderer's window loses its pixels at every present: the game draws into a
    // texture of the window's size that keeps them, and each present shows that texture.
    void KeepFrameInTexture(int width, int height);
    void UpdateMapping();
    void HandleWindowEvent(const SDL_WindowEvent& event, Input& input);
    void Pause(bool paused);
    // Whether an event waits to be read, the window's own read in first.
    static bool EventWaiting();
    [[nodiscard]] SurfacePtr CaptureFrame();

    PlatformOptions _options;
    Uint32 _subsystems = 0;
    WindowPtr _window;
    SurfacePtr _surface;  // the offscreen picture
    RendererPtr _renderer;
    std::vector<SDL_Rect> _touched;  // what the frame drew, shown again on a software window
    bool _presentWhole = true;       // the window's picture on the display was lost
    TexturePtr _frame;  // what a GPU renderer draws into (null: the window or picture itself)
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<SdlAudioDevice> _audio;
    Util::PagesAhead _windowPages;  // a software window's picture, brought in for the first frame
    std::thread _fontLibrary;       // opens SDL2_ttf while SDL makes the window
    EventSpace _space;
    bool _wakes = false;  // another thread can wake the loop's wait
    bool _dirty = true;
    bool _mappingSet = false;
    bool _paused = false;
    bool _textInput = false;
    Uint64 _lastFrame = 0;
    std::function<void(bool)> _onPause;
    std::function<void(bool)> _onFocus;
};

}  // namespace Velmora::Runtime::Sdl
