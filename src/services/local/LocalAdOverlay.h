// The full-screen ad of the local ad service: a dark panel over the whole screen with a
// title, a countdown and a close button. The ad counts as watched when the countdown has
// run out before the player closes it; closing earlier forfeits the reward, as with a real
// rewarded video. Tapping the ad's body counts as a click on the ad.
#pragma once

#include <functional>
#include <string>

#include "runtime/core/Behaviour.h"

namespace Velmora::Runtime {
class Button;
class Text;
}  // namespace Velmora::Runtime

namespace Velmora::Core {

class LocalAdOverlay final : public Runtime::Cloneable<LocalAdOverlay, Runtime::Behaviour> {
public:
    static constexpr const char* OBJECT_NAME = "LocalAdOverlay";
    static constexpr const char* TITLE = "Rewarded video";
    // Drawn above every screen and popup of the game.
    static constexpr int SORTING_ORDER = 32000;

    struct Handlers {
        std::function<void()> onWatched;             // the countdown reached 0
        std::function<void()> onClicked;             // the ad's body was tapped
        std::function<void(bool watched)> onClosed;  // the close button, or Close()
    };

    // A new overlay kept across scene loads, counting down `seconds` of game time.
    static LocalAdOverlay* Open(float seconds, Handlers handlers);

    // Closes the ad as the close button does; the object goes at the end of the frame.
    void Close();
    // Taps the ad's body.
    void Click();
    // Takes the ad off the screen without telling anyone (the service is going away).
    void Dismiss();

    [[nodiscard]] float Remaining() const { return _remaining; }
    [[nodiscard]] bool Watched() const { return _watched; }
    [[nodiscard]] bool IsClosed() const { return _closed; }
    // The text the countdown label shows now.
    [[nodiscard]] std::string CountdownText() const;
    [[nodiscard]] Runtime::Button* CloseButton() const { return _closeButton; }
    [[nodiscard]] Runtime::Button* AdBody() const { return _body; }
    [[nodiscard]] Runtime::Text* CountdownLabel() const { return _countdown; }

protected:
    void Update() override;
    // The countdown runs on the frame time, so it needs frames while the ad is open.
    [[nodiscard]] bool NeedsFrames() const override { return !_closed && !_watched; }

private:
    void Build();
    void RefreshCountdown();

    float _remaining = 0.0f;
    bool _watched = false;
    bool _closed = false;
    Handlers _handlers;
    Runtime::Button* _closeButton = nullptr;
    Runtime::Button* _body = nullptr;
    Runtime::Text* _countdown = nullptr;
};

}  // namespace Velmora::Core
