// A text argument that may be absent. The text helpers take a std::string, a literal, a view,
// a C string (null means absent) or an optional text alike, so "absent" and "empty" stay
// distinct where the game tells them apart (profile and static-data texts).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Util {

class TextArg {
public:
    constexpr TextArg(std::nullopt_t) noexcept {}
    constexpr TextArg(const char* text) noexcept {
        if (text != nullptr) _text = std::string_view(text);
    }
    constexpr TextArg(std::string_view text) noexcept : _text(text) {}
    TextArg(const std::string& text) noexcept : _text(std::string_view(text)) {}
    TextArg(const std::optional<std::string>& text) noexcept {
        if (text) _text = std::string_view(*text);
    }

    [[nodiscard]] constexpr bool HasValue() const noexcept { return _text.has_value(); }
    // The text, or the empty text when absent.
    [[nodiscard]] constexpr std::string_view Value() const noexcept {
        return _text.value_or(std::string_view());
    }

private:
    std::optional<std::string_view> _text;
};

}  // namespace Velmora::Util
