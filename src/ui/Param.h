// The Param pattern: a screen X that takes values and actions from outside declares a nested
// struct X::Param with static members only, never instantiated. The game flow fills it when
// the in-game scene is made (and per stage); the screen reads values in Refresh and calls the
// callbacks from OnButtonEvent. The members live for the whole process: what one stage set
// stays until it is overwritten.
//
//     class PopupFail : public Runtime::Cloneable<PopupFail, UI::Popup> {
//     public:
//         struct Param {
//             static inline int level = 0;
//             static inline UI::Action onReplay;
//             static inline UI::Getter<int> getCoin;
//         };
//         ...
//         UI::Call(Param::onReplay);                 // an unset action does nothing
//         const int coin = UI::Get(Param::getCoin);  // an unset getter gives 0 / false
//     };
#pragma once

#include <functional>
#include <utility>

namespace Velmora::UI {

// The callback kinds of the holders: a plain action, an action taking a flag, getters.
using Action = std::function<void()>;
using ActionBool = std::function<void(bool)>;
template <class T>
using Getter = std::function<T()>;
// Getters returning an integer (GET, CALLBACK_INT) and a flag (IS).
using GET = Getter<int>;
using CALLBACK_INT = Getter<int>;
using IS = Getter<bool>;
using CALLBACK_VOID = Action;

// Runs `callback` with `args` when it is set.
template <class... Params, class... Args>
void Call(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// The getter's value, or the type's zero (0, false) when it is unset.
template <class T>
[[nodiscard]] T Get(const std::function<T()>& getter) {
    return getter ? getter() : T{};
}

}  // namespace Velmora::UI
