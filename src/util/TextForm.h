// The text form of a value, as the joins and record dumps print it, and the readable name of
// a type (the "own text form" of a record that has no ToString()).
#pragma once

#include <cxxabi.h>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "util/NumberText.h"

namespace Velmora::Util {

template <class T>
concept TextFormable = std::convertible_to<const T&, std::string_view> || std::same_as<T, bool> ||
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::optional<std::string>>;

template <class T>
std::string TypeName() {
    const char* mangled = typeid(T).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Texts as they are, an absent text as the empty text, booleans as "true"/"false", numbers in
// their shortest decimal form, enumerations by number.
template <TextFormable T>
std::string ToText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        return value.value_or(std::string());
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::same_as<T, float>) {
            return NumberText::Format(value);
        } else {
            return NumberText::Format(static_cast<double>(value));
        }
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_signed_v<T>) {
        return NumberText::Format(static_cast<std::int64_t>(value));
    } else {
        return NumberText::Format(static_cast<std::uint64_t>(value));
    }
}

}  // namespace Velmora::Util
