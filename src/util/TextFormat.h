// Texts composed from a pattern, as the screens' labels are written: "Lv.{0}", "{0}/{1}",
// "x{0:#,##0}". "{i}" is replaced by the text form of argument i (ToText), "{i:format}" by a
// whole-number argument in that numeric format (NumberText::Format: "D2", "#,##0"); "{{" and
// "}}" stand for single braces. A placeholder whose argument is missing, or a brace that
// opens no placeholder, stays as written: a label shows what went wrong instead of nothing.
//
//     Format("Lv.{0}", 12)             "Lv.12"
//     Format("{0}/{1}", 3, 30)         "3/30"
//     Format("x{0:#,##0}", 1500)       "x1,500"
//
// Also the sortable date-time form "s" (2024-05-01T13:45:07) the level editor stamps on files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "util/TextForm.h"

namespace Velmora::Util {

// One argument of a composed text: a whole number keeps its value for numeric formats.
struct FormatArg {
    std::string text;
    bool integral = false;
    std::int64_t number = 0;

    template <TextFormable T>
    static FormatArg Of(const T& value) {
        FormatArg arg;
        arg.text = ToText(value);
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                      !std::is_same_v<T, char>) {
            arg.integral = true;
            arg.number = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_enum_v<T>) {
            arg.integral = true;
            arg.number = static_cast<std::int64_t>(value);
        }
        return arg;
    }
};

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

template <TextFormable... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg::Of(args)..., FormatArg{}};
    return FormatWith(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
}

// "yyyy-MM-ddTHH:mm:ss", every field zero-padded; it sorts as text in time order.
std::string FormatSortableDateTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace Velmora::Util
