// Event translation; see SdlEvents.h.
#include "runtime/sdl/SdlEvents.h"

namespace Velmora::Runtime::Sdl {

namespace {

// Window coordinates are scaled to output pixels first, because the mapping takes pixels: at 2
// pixels per point, x = 100 goes in as 200.
ScreenPoint FromWindow(const EventSpace& space, float x, float y) {
    return space.mapping.FromPixel(x * space.pixelsPerPointX, y * space.pixelsPerPointY);
}

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle 2, so the
// index cannot be had by subtracting one.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // Side buttons end here; TranslateInputEvent hands the -1 on to Input unfiltered.
            return -1;
    }
}

}  // namespace

KeyCode TranslateKey(SDL_Keycode key) {
    // Offsets work only while KeyCode keeps its letters consecutive, as SDL does: SDLK_c is SDLK_a
    // + 2, giving A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    // The top row only: keypad digits have keycodes of their own and come out as None.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    // SDL's codes run on without a gap from F1 to F12 but not to F13, so the range must stop here.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

// The result tells whether the event's type belongs to input, not whether the state changed: an
// unmapped key still gives true.
bool TranslateInputEvent(const SDL_Event& event, const EventSpace& space, Input& input) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const ScreenPoint p =
                FromWindow(space, event.tfinger.x * static_cast<float>(space.windowWidth),
                           event.tfinger.y * static_cast<float>(space.windowHeight));
            // The id tells fingers apart when several are down at once.
            const auto id = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                input.TouchDown(id, p);
            else if (event.type == SDL_FINGERMOTION)
                input.TouchMove(id, p);
            else
                input.TouchUp(id, p);
            return true;
        }
        case SDL_MOUSEMOTION:
            input.MouseMove(FromWindow(space, static_cast<float>(event.motion.x),
                                       static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.MouseButton(ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                              FromWindow(space, static_cast<float>(event.button.x),
                                         static_cast<float>(event.button.y)));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeats of a held key are dropped but still count as handled, so one press
            // reaches Input as one key down; repeated characters come through SDL_TEXTINPUT.
            if (event.key.repeat == 0) {
                input.Key(TranslateKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            }
            return true;
        case SDL_TEXTINPUT:
            // UTF-8 text held inside the event itself, so the pointer is good only as long as the
            // event.
            input.TextTyped(event.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace Velmora::Runtime::Sdl
