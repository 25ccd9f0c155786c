// Base64 of UTF-16 little-endian text: the encoding of the profile file and its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/ExtensionMethod.h"

namespace {

using Velmora::Util::ExtensionMethod;

TEST(Base64Text, EncodesUtf16LittleEndianBytes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "YQBiAGMA"}, {"user_data", "dQBzAGUAcgBfAGQAYQB0AGEA"},
        {"é", "6QA="},       {"한국어", "XNVtrbTF"},
        {"😀", "PdgA3g=="},   {"", ""},
    };
    for (const auto& [text, base64] : cases) {
        EXPECT_EQ(ExtensionMethod::EncodeToBase64(text), base64) << text;
        EXPECT_EQ(ExtensionMethod::TryDecodeFromBase64(base64), text) << base64;
    }
}

TEST(Base64Text, RoundTripsEveryKindOfCharacter) {
    const std::vector<std::string> texts = {
        R"({"lst_heart_tm":"2024-05-01 10:00:00","coin":120,"language":-1})",
        "Tiles 🀄🎲 and 한국어, 日本語, Ελληνικά",
        std::string("nul\0inside", 10),
        "a",
        "ab",
    };
    for (const auto& text : texts) {
        EXPECT_EQ(ExtensionMethod::TryDecodeFromBase64(ExtensionMethod::EncodeToBase64(text)),
                  text);
    }
}

TEST(Base64Text, IgnoresLineBreaksAndSpaces) {
    EXPECT_EQ(ExtensionMethod::TryDecodeFromBase64("YQBi\r\nAGMA\n"), "abc");
    EXPECT_EQ(ExtensionMethod::TryDecodeFromBase64(" YQBiAGMA "), "abc");
}

TEST(Base64Text, RefusesDamagedText) {
    const std::vector<std::string> damaged = {
        "YQBiAGM",   // length not a multiple of 4
        "YQBi*GMA",  // character outside the alphabet
        "YQ=BiAGM",  // padding in the middle
        "YQBi=GMA",  // padding before the last group
        "YQ==",      // one byte: odd count for UTF-16
        "YQB=",      // stray bits below the last byte
        "ANg=",      // bytes 00 D8: a lone high surrogate
        "AN4=",      // bytes 00 DE: a lone low surrogate
        "PdhhAA==",  // high surrogate followed by 'a'
        "====",      // nothing but padding
    };
    for (const auto& text : damaged) {
        EXPECT_EQ(ExtensionMethod::TryDecodeFromBase64(text), std::nullopt) << text;
        EXPECT_EQ(ExtensionMethod::DecodeFromBase64(text), "") << text;
    }
}

TEST(Base64Text, EncodesBrokenUtf8AsReplacementCharacters) {
    EXPECT_EQ(ExtensionMethod::TryDecodeFromBase64(ExtensionMethod::EncodeToBase64("x\xffy")),
              "x\xef\xbf\xbdy");
}

}  // namespace
