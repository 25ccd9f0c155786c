// Per-frame input state; see Input.h.
#include "runtime/input/Input.h"

#include <algorithm>

namespace Velmora::Runtime {

// Made on first use, so it is ready whichever code asks first.
Input& Input::Main() {
    static Input input;
    return input;
}

// The order matters: touches that ended last frame go first, then the rest become stationary, and
// only then are delayed ends applied, so that an Ended phase set here lasts the whole coming
// frame.
void Input::BeginFrame() {
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
    for (const auto& [fingerId, position] : _pendingEnds) {
        // A finger cancelled after its end was put off has just been dropped, so there may be
        // nothing to end.
        if (Touch* touch = FindTouch(fingerId)) {
            touch->position = position;
            touch->phase = TouchPhase::Ended;
        }
    }
    _pendingEnds.clear();
    // Only the edges are cleared; held lasts until a release arrives.
    for (ButtonState& b : _buttons) b.down = b.up = false;
    for (ButtonState& k : _keys) k.down = k.up = false;
    _text.clear();
    _hadEvents = false;
}

// The pointer goes into _touches and is good only until that list next changes.
Touch* Input::FindTouch(long long fingerId) {
    auto it = std::find_if(_touches.begin(), _touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

void Input::TouchDown(long long fingerId, ScreenPoint position) {
    _hadEvents = true;
    if (Touch* touch = FindTouch(fingerId)) {
        // A finger id reused before its end was seen: a new touch all the same.
        touch->position = position;
        touch->phase = TouchPhase::Began;
        return;
    }
    _touches.push_back(Touch{fingerId, position, TouchPhase::Began});
}

void Input::TouchMove(long long fingerId, ScreenPoint position) {
    _hadEvents = true;
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr) return;
    touch->position = position;
    // A touch that began this frame stays Began when it moves, so its start isn't missed; only the
    // position follows.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void Input::TouchUp(long long fingerId, ScreenPoint position) {
    _hadEvents = true;
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr) return;
    // Finger 7 down and up within one frame shows as Began at the place it went down. The next
    // BeginFrame makes it Ended at the place it was lifted, and the one after drops it.
    if (touch->phase == TouchPhase::Began) {
        _pendingEnds.emplace_back(fingerId, position);
        return;
    }
    touch->position = position;
    touch->phase = TouchPhase::Ended;
}

void Input::TouchCancel(long long fingerId) {
    _hadEvents = true;
    if (Touch* touch = FindTouch(fingerId)) touch->phase = TouchPhase::Canceled;
}

void Input::MouseMove(ScreenPoint position) {
    _hadEvents = true;
    _mouse = position;
}

void Input::MouseButton(int button, bool down, ScreenPoint position) {
    _hadEvents = true;
    _mouse = position;
    // The pointer position is taken even when the button is out of range.
    if (!Valid(button)) return;
    ButtonState& state = _buttons[static_cast<std::size_t>(button)];
    // Edges come only from a change, so a repeated press sets no second down. Press and release in
    // one frame leave down and up both set and held false.
    if (down && !state.held) state.down = true;
    if (!down && state.held) state.up = true;
    state.held = down;
}

void Input::Key(KeyCode key, bool down) {
    _hadEvents = true;
    // Count is the size of _keys, so as an index it would lie one past the end.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    ButtonState& state = _keys[Index(key)];
    if (down && !state.held) state.down = true;
    if (!down && state.held) state.up = true;
    state.held = down;
}

void Input::TextTyped(std::string_view utf8) {
    _hadEvents = true;
    // Appended, as several pieces may arrive in one frame.
    _text.append(utf8);
}

// What was held gets an up edge, so code waiting for a release still sees one. Touches become
// Canceled, not Ended, and their delayed ends are dropped.
void Input::ReleaseAll() {
    _hadEvents = true;
    for (ButtonState& b : _buttons) {
        if (b.held) b.up = true;
        b.held = false;
    }
    for (ButtonState& k : _keys) {
        if (k.held) k.up = true;
        k.held = false;
    }
    for (Touch& touch : _touches) touch.phase = TouchPhase::Canceled;
    _pendingEnds.clear();
}

bool Input::GetMouseButtonDown(int button) const {
    // The range check comes first and guards the array access; an unknown button reads as not
    // pressed.
    return Valid(button) && _buttons[static_cast<std::size_t>(button)].down;
}
bool Input::GetMouseButtonUp(int button) const {
    return Valid(button) && _buttons[static_cast<std::size_t>(button)].up;
}
bool Input::GetMouseButton(int button) const {
    return Valid(button) && _buttons[static_cast<std::size_t>(button)].held;
}
bool Input::GetKeyDown(KeyCode key) const {
    return key != KeyCode::None && key != KeyCode::Count && _keys[Index(key)].down;
}
bool Input::GetKeyUp(KeyCode key) const {
    return key != KeyCode::None && key != KeyCode::Count && _keys[Index(key)].up;
}
bool Input::GetKey(KeyCode key) const {
    return key != KeyCode::None && key != KeyCode::Count && _keys[Index(key)].held;
}

}  // namespace Velmora::Runtime
