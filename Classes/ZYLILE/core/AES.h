#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// AES-128 (FIPS-197) in ECB mode, inside the envelope that the server expects: the text, "8" bytes of padding, and
// the text's length in the last four bytes.
class AES {
public:
    static constexpr size_t kBlockSize = 16;
    using Table = std::array<uint8_t, 256>;
    static const Table Sbox;
    static const Table InvSbox;

    // Takes the first 16 bytes of the key, padded with NUL bytes.
    explicit AES(std::string_view key) { KeyExpansion(key); }

    [[nodiscard]] std::string Cipher(std::string_view text) const;
    // Decrypts `data` in place and returns the text inside; "" unless it is a whole number of blocks.
    [[nodiscard]] std::string InvCipher(std::string& data) const;
    // Like InvCipher, but tells an empty text from a wrong key or damaged data, for which it returns nothing.
    [[nodiscard]] std::optional<std::string> open(std::string data) const;

    // One block, in place.
    void Cipher_bin(unsigned char* block) const;
    void InvCipher_bin(unsigned char* block) const;

private:
    static constexpr size_t kRounds = 10;
    using State = std::array<uint8_t, kBlockSize>;  // Column by column.

    void KeyExpansion(std::string_view key);
    void AddRoundKey(State& state, size_t round) const;
    static void SubBytes(State& state);
    static void InvSubBytes(State& state);
    static void ShiftRows(State& state);
    static void InvShiftRows(State& state);
    static void MixColumns(State& state);
    static void InvMixColumns(State& state);

    std::array<State, kRounds + 1> m_roundKeys{};
};
