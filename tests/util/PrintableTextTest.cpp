// Outside text on its way to the terminal or the log file: what counts as text, what is
// escaped, and where a long text is cut.
#include "util/PrintableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
namespace PrintableText = Velmora::Util::PrintableText;

struct TextCase {
    std::string text;
    bool isText;
};

TEST(PrintableText, TextIsWellFormedUtf8WithoutNul) {
    const std::vector<TextCase> cases = {
        {"", true},
        {"1000.1,0,0\n7\r\n", true},
        {"tuile \xC3\xA9 \xF0\x9F\x8D\x8E", true},  // é and an emoji
        {"\xEF\xBF\xBD", true},                     // a replacement character is text
        {"\x1B[2J", true},                          // text, though not printable as it is
        {"1.1\0"
         "2.1"s,
         false},
        {"\x7F"
         "ELF\x02\x01\x01\x00"s,
         false},
        {"caf\xE9", false},       // Latin-1
        {"\xC3", false},          // cut in the middle of a character
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xC0\xAF", false},      // overlong
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(PrintableText::IsText(c.text), c.isText) << PrintableText::Printable(c.text, 80);
    }
}

struct PrintCase {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

TEST(PrintableText, PrintableEscapesWhatATerminalWouldObeyAndCutsLongText) {
    const std::vector<PrintCase> cases = {
        {"two\nlines\tand a tab", 80, "two\nlines\tand a tab"},
        {"\x1B[2Jgone", 80, "\\x1b[2Jgone"},
        {"a\0b"s, 80, "a\\x00b"},
        {"\x7F"
         "ELF",
         80, "\\x7fELF"},
        {"caf\xE9!", 80, "caf\\xe9!"},
        {"\xC2\x9B"
         "31m",
         80, "\\u009b31m"},  // the one-character escape sequence opener
        {"\r", 80, "\\x0d"},
        {"h\xC3\xA9llo", 80, "h\xC3\xA9llo"},
        {"0123456789", 4, "0123 [6 more bytes]"},
        {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9 [2 more bytes]"},  // never half a character
        {"\x01\x02", 5, "\\x01 [1 more bytes]"},             // nor half an escape
        {"", 0, ""},
    };
    for (const PrintCase& c : cases) {
        EXPECT_EQ(PrintableText::Printable(c.text, c.maxBytes), c.expected)
            << PrintableText::Printable(c.text, 80);
    }
}

}  // namespace
