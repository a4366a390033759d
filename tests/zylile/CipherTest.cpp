/*
 * Compares the cipher with fixed examples and with the openssl command, which must be installed
 * where the test runs. The functions named AES256 are held to AES-128 in ECB mode. They put
 * padding and a length behind the text before encrypting, and without a key argument they apply a
 * plain scramble instead. The stored key is shared state, so a test that changes it puts it back.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ZYLILE/core/AES.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/system/Files.h"
#include "tests/support/TempFolder.h"

using Helper = ZYL_Helper;

namespace {

std::string fromHex(const std::string& hex) {
    std::string bytes;
    // Takes two digits at a time, so the text needs an even number of them: "2b7e" gives the bytes
    // 0x2b and 0x7e.
    for (size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Aes, MatchesTheExamplesOfFips197) {
    const struct {
        const char *key, *plain, *cipher;
    } cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    };
    for (const auto& c : cases) {
        const AES aes(fromHex(c.key));
        std::string block = fromHex(c.plain);
        // Works in place on one block of 16 bytes, so the inverse below starts from this result.
        aes.Cipher_bin(reinterpret_cast<unsigned char*>(block.data()));
        EXPECT_EQ(block, fromHex(c.cipher));
        aes.InvCipher_bin(reinterpret_cast<unsigned char*>(block.data()));
        EXPECT_EQ(block, fromHex(c.plain));
    }
}

TEST(Aes, TheEnvelopeIsWhatOpensslMakesOfThePaddedText) {
    // Text, padding and a length of 4 bytes, lowest first, fill whole blocks: 456 + 4 + 4 = 464 =
    // 29 * 16, and 456 is 0x1c8, hence c8 01. Keys are cut or filled up with zero bytes to 16.
    const struct {
        size_t length, padding;
        const char *lengthField, *key, *keyAsHex;
    } cases[] = {
        {0, 12, "00000000", "0123456789abcdef", "30313233343536373839616263646566"},
        {12, 0, "0c000000", "0123456789abcdefMORE", "30313233343536373839616263646566"},
        {13, 15, "0d000000", "short", "73686f72740000000000000000000000"},
        {456, 4, "c8010000", "short", "73686f72740000000000000000000000"},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text;
        while (text.size() < c.length) text += static_cast<char>(text.size() * 7);
        const std::string input = folder.write("in", text + std::string(c.padding, '8') + fromHex(c.lengthField));
        // The input is already padded, so -nopad keeps openssl from adding a block of its own.
        const std::string command = fmt::format("openssl enc -aes-128-ecb -nopad -a -A -K {} -in '{}' -out '{}'",
                                                c.keyAsHex, input, folder / "out");
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string expected = Helper::string_trim(engine::files::read(folder / "out").value_or(""));

        EXPECT_EQ(Helper::AES256_encryptToBase64WithKey(text, c.key), expected);
        EXPECT_EQ(Helper::AES256_decryptFromBase64WithKey(expected, c.key), text);
    }
}

TEST(Aes, AnEmptyKeyMeansTheStoredOne) {
    const std::string buildKey = AES256_getKey();
    EXPECT_EQ(buildKey.size(), 16u);
    Helper::AES256_setKey("short");
    EXPECT_EQ(Helper::AES256_encryptWithKey("text", ""), Helper::AES256_encryptWithKey("text", "short"));

    // Without a key argument it is the scramble, whose key repeats every 16 bytes.
    Helper::AES256_setKey("0123456789abcdefMORE");
    // Scrambling zero bytes shows the key itself. The 17th and 18th bytes are "01" again, so
    // "MORE" has no effect.
    const std::string zeros(18, '\0');
    EXPECT_EQ(Helper::AES256_encryptToBase64WithKey(zeros), Helper::base64_encode("0123456789abcdef01"));
    EXPECT_EQ(Helper::AES256_decryptFromBase64WithKey(Helper::base64_encode("0123456789abcdef01")), zeros);
    Helper::AES256_setKey(buildKey);
}

TEST(Aes, MalformedInputGivesNothing) {
    for (const char* text : {"Zg=", "Zm9vY", "Zm9*", "Zg==Zg==", "Z===", "====", "Zm9\n"}) {
        EXPECT_EQ(Helper::base64_decode(text), "") << text;
    }
    // 20 characters and 4 bytes of length are padded to 32, so none of the cuts below leaves a
    // complete envelope.
    const std::string data = Helper::AES256_encryptWithKey("a text of two blocks", "key");
    for (const size_t length : {0, 3, 31}) EXPECT_EQ(Helper::AES256_decryptWithKey(data.substr(0, length), "key"), "");
}

}  // namespace
