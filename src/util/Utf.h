// UTF-8 / UTF-16 conversions behind the text helpers and the profile file's Base64 form,
// which stores the player's data as UTF-16 little-endian text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Util::Utf {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. A malformed sequence (bad lead byte,
// truncated, overlong, surrogate, above U+10FFFF) yields U+FFFD and skips its maximal invalid
// prefix, so one damaged character costs one replacement and never hides the next one.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) noexcept;

void AppendUtf8(std::string& out, char32_t codePoint);

std::size_t CodePointCount(std::string_view text) noexcept;

// True when `text` is well-formed UTF-8 (no malformed sequence that NextCodePoint replaces).
bool IsValid(std::string_view text) noexcept;

// Well-formed UTF-8 copy of `text`: malformed sequences become U+FFFD.
std::string Sanitize(std::string_view text);

// UTF-16 code units of `text` (malformed UTF-8 becomes U+FFFD).
std::u16string ToUtf16(std::string_view text);

// UTF-8 text of UTF-16 code units; none when a surrogate is unpaired.
std::optional<std::string> FromUtf16(std::u16string_view units);

}  // namespace Velmora::Util::Utf
