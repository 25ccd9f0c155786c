// The game's own MD5: the test suite of RFC 1321, every length where the padding changes
// shape, every byte value, and a text longer than any block.
#include "util/Md5.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmora::Util {
namespace {

TEST(Md5, TheTestSuiteOfRfc1321) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Md5::HexDigest(text), digest) << text;
}

TEST(Md5, EveryLengthWhereThePaddingChangesShape) {
    // One block holds 55 bytes with the padding; 56 to 63 need a second; 64 fills one.
    const std::vector<std::pair<size_t, std::string>> cases = {
        {55, "ef1772b6dff9a122358552954ad0df65"},      {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"},      {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"},      {119, "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {120, "5f61c0ccad4cac44c75ff505e1f1e537"},     {128, "e510683b3f5ffe4093d021808bc6ff70"},
        {1000000, "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [length, digest] : cases) {
        EXPECT_EQ(Md5::HexDigest(std::string(length, 'a')), digest) << length;
    }
}

TEST(Md5, EveryByteValueCounts) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
    EXPECT_EQ(Md5::HexDigest(bytes), "e2c865db4162bed963bfaa9ef6ac18f0");
}

}  // namespace
}  // namespace Velmora::Util
