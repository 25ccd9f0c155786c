// Text from outside the game (a map file a player named, a server's answer, a name in a
// table) may be anything: binary bytes, broken UTF-8, or control characters that a terminal
// takes as commands. Before such text reaches the terminal or the log file it goes through
// here, so that a line shows what it holds and never more than a screenful of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmora::Util::PrintableText {

// Whether `text` is text at all: well-formed UTF-8 without NUL bytes.
[[nodiscard]] bool IsText(std::string_view text) noexcept;

// A copy safe to print: bytes of malformed UTF-8 and control characters other than line
// feed and tab written as \xNN (C1 controls as \u00NN); at most `maxBytes` of the text
// are kept, whole characters only, and a cut text ends in " [N more bytes]".
[[nodiscard]] std::string Printable(std::string_view text, std::size_t maxBytes);

}  // namespace Velmora::Util::PrintableText
