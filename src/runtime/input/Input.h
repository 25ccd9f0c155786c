// What the player is doing this frame: touches with their phases, the primary mouse button,
// keys (arrows for the editor, Escape for back, F11 for full screen ...) and typed text.
// Positions are screen units of the 720 x 1280 portrait frame (origin top-left, y down), the
// letterbox already taken off. The backend feeds events between BeginFrame calls; the game
// reads the state during the frame. Tests script it the same way.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Runtime {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
    [[nodiscard]] constexpr bool operator==(const ScreenPoint&) const = default;
};

struct Touch {
    long long fingerId = 0;
    ScreenPoint position;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

class Input {
public:
    static constexpr int MOUSE_BUTTONS = 3;  // 0 primary, 1 secondary, 2 middle

    // The game's input, fed by the running backend.
    static Input& Main();

    // Ends the previous frame's edges: "down"/"up" flags and typed text are cleared, touches
    // that ended are dropped and the others become stationary.
    void BeginFrame();

    void TouchDown(long long fingerId, ScreenPoint position);
    void TouchMove(long long fingerId, ScreenPoint position);
    void TouchUp(long long fingerId, ScreenPoint position);
    void TouchCancel(long long fingerId);
    void MouseMove(ScreenPoint position);
    void MouseButton(int button, bool down, ScreenPoint position);
    void Key(KeyCode key, bool down);
    void TextTyped(std::string_view utf8);
    // Drops everything held (focus lost): no key or button stays stuck down.
    void ReleaseAll();

    [[nodiscard]] const std::vector<Touch>& Touches() const { return _touches; }
    [[nodiscard]] int TouchCount() const { return static_cast<int>(_touches.size()); }
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] ScreenPoint MousePosition() const { return _mouse; }
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;
    [[nodiscard]] bool GetKeyUp(KeyCode key) const;
    [[nodiscard]] bool GetKey(KeyCode key) const;
    // UTF-8 text typed this frame, in order.
    [[nodiscard]] const std::string& TextInput() const { return _text; }
    // True when anything at all arrived since BeginFrame: the frame is worth running.
    [[nodiscard]] bool HadEvents() const { return _hadEvents; }

    // An input field that has focus asks for text (the on-screen keyboard on phones).
    void SetTextInputWanted(bool wanted) { _textInputWanted = wanted; }
    [[nodiscard]] bool TextInputWanted() const { return _textInputWanted; }

private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    Touch* FindTouch(long long fingerId);
    static bool Valid(int button) { return button >= 0 && button < MOUSE_BUTTONS; }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    std::vector<Touch> _touches;
    // A touch that began and ended within one frame still shows as began; it ends next frame.
    std::vector<std::pair<long long, ScreenPoint>> _pendingEnds;
    std::array<ButtonState, MOUSE_BUTTONS> _buttons{};
    std::array<ButtonState, static_cast<std::size_t>(KeyCode::Count)> _keys{};
    ScreenPoint _mouse;
    std::string _text;
    bool _hadEvents = false;
    bool _textInputWanted = false;
};

}  // namespace Velmora::Runtime
