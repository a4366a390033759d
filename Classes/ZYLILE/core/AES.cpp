/*
 * Encrypts and decrypts text with AES-128, one 16-byte block at a time. The substitution tables
 * are computed at compile time, and KeyExpansion, run by the constructor, fills the round keys
 * that the const methods then only read. Cipher wraps the text in its envelope and passes the
 * blocks to Cipher_bin; InvCipher undoes the blocks and cuts the text out by the stored length,
 * which open checks against the size of the data.
 */
#include "ZYLILE/core/AES.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kSide = 4;  // Rows and columns of the state.
constexpr size_t kLengthFieldSize = 4;
// The character, byte 0x38, and not the number 8.
constexpr char kPadding = '8';

using Block = std::array<uint8_t, AES::kBlockSize>;

// Multiplication in GF(2^8).
constexpr uint8_t FFmul(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; a != 0; a >>= 1) {
        if (a & 1) product ^= b;
        // Doubles b. A bit pushed out at the top is folded back with 0x1B, so FFmul(2, 0x80) is
        // 0x1B.
        b = static_cast<uint8_t>(b << 1 ^ (b & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr AES::Table makeSbox() {
    constexpr uint8_t kGenerator = 0x03;
    constexpr uint8_t kGeneratorInverse = 0xF6;
    constexpr uint8_t kAffineConstant = 0x63;
    // Zero has no inverse and the walk below does not reach it, so its entry is set here.
    AES::Table box{kAffineConstant};
    // The generator's powers visit every other byte, and its inverse's powers are their inverses.
    uint8_t value = 1;
    uint8_t inverse = 1;
    // The test comes last because value starts at 1, the very value that ends the cycle.
    do {
        box[value] = kAffineConstant;
        // For value 1 the inverse is 1, the five rotations XOR to 0x1F, and with the constant the
        // entry is 0x7C.
        for (int turn = 0; turn <= 4; ++turn) box[value] ^= std::rotl(inverse, turn);
        value = FFmul(kGenerator, value);
        inverse = FFmul(kGeneratorInverse, inverse);
    } while (value != 1);
    return box;
}

constexpr AES::Table invert(const AES::Table& box) {
    AES::Table inverse{};
    for (size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<uint8_t>(i);
    return inverse;
}

// Turns row r to the left by r x `step` places.
void shiftRows(Block& state, size_t step) {
    const Block before = state;
    // The state lies column by column, so one place to the left is four bytes on. With step 1,
    // byte 1 comes from byte 5 and byte 13 wraps round to byte 1.
    for (size_t i = 0; i < state.size(); ++i) state[i] = before[(i + i % kSide * step * kSide) % state.size()];
}

// Multiplies every column by the circulant matrix whose first row is `factors`.
void mixColumns(Block& state, const std::array<uint8_t, kSide>& factors) {
    const Block before = state;
    for (size_t i = 0; i < state.size(); ++i) {
        const size_t row = i % kSide;
        const size_t columnStart = i - row;
        state[i] = 0;
        for (size_t k = 0; k < kSide; ++k) state[i] ^= FFmul(factors[k], before[columnStart + (row + k) % kSide]);
    }
}

size_t envelopeSize(size_t textSize) {
    // Rounds up to whole blocks: 12 bytes of text still fit in 16, while 13 need 32.
    return (textSize + kLengthFieldSize + AES::kBlockSize - 1) / AES::kBlockSize * AES::kBlockSize;
}

size_t lengthField(std::string_view envelope) {
    size_t length = 0;
    for (size_t i = 1; i <= kLengthFieldSize; ++i) {
        // Goes from the last byte backwards because the lowest byte is stored first. The cast
        // keeps bytes above 0x7F from being sign-extended.
        length = length << 8 | static_cast<unsigned char>(envelope[envelope.size() - i]);
    }
    return length;
}

bool isWholeBlocks(std::string_view data) {
    return !data.empty() && data.size() % AES::kBlockSize == 0;
}

unsigned char* bytesAt(std::string& data, size_t offset) {
    return reinterpret_cast<unsigned char*>(&data[offset]);
}

}  // namespace

constinit const AES::Table AES::Sbox = makeSbox();
// Calls makeSbox again because Sbox, being constinit and not constexpr, cannot be read in a
// constant expression.
constinit const AES::Table AES::InvSbox = invert(makeSbox());

std::string AES::Cipher(std::string_view text) const {
    std::string data(text);
    // A text of 5 bytes grows to 12 here, with seven bytes of padding, and the length field then
    // fills the block.
    data.resize(envelopeSize(text.size()) - kLengthFieldSize, kPadding);
    for (size_t i = 0; i < kLengthFieldSize; ++i) data += static_cast<char>(text.size() >> (8 * i));
    for (size_t at = 0; at < data.size(); at += kBlockSize) Cipher_bin(bytesAt(data, at));
    return data;
}

std::string AES::InvCipher(std::string& data) const {
    // This also guarantees lengthField its four bytes.
    if (!isWholeBlocks(data)) return {};
    for (size_t at = 0; at < data.size(); at += kBlockSize) InvCipher_bin(bytesAt(data, at));
    // A length beyond the end does not throw: substr then gives the whole data, which open
    // recognises as too long.
    return data.substr(0, lengthField(data));
}

std::optional<std::string> AES::open(std::string data) const {
    std::string text = InvCipher(data);
    // For 16 bytes of data only lengths of 0 to 12 pass. Data that is not whole blocks fails as
    // well, since an empty text calls for exactly 16.
    if (envelopeSize(text.size()) != data.size()) return std::nullopt;
    return text;
}

void AES::Cipher_bin(unsigned char* block) const {
    State state;
    std::copy_n(block, kBlockSize, state.begin());
    AddRoundKey(state, 0);
    for (size_t round = 1; round <= kRounds; ++round) {
        SubBytes(state);
        ShiftRows(state);
        if (round < kRounds) MixColumns(state);
        AddRoundKey(state, round);
    }
    std::ranges::copy(state, block);
}

void AES::InvCipher_bin(unsigned char* block) const {
    State state;
    std::copy_n(block, kBlockSize, state.begin());
    // Undoes the steps of Cipher_bin in reverse order. The last round has no column mixing, so it
    // is skipped here first. The index is unsigned, so the loop must stop at 1, and key 0 follows
    // separately.
    for (size_t round = kRounds; round >= 1; --round) {
        AddRoundKey(state, round);
        if (round < kRounds) InvMixColumns(state);
        InvShiftRows(state);
        InvSubBytes(state);
    }
    AddRoundKey(state, 0);
    std::ranges::copy(state, block);
}

void AES::KeyExpansion(std::string_view key) {
    // A shorter key leaves the remaining bytes at the zeros m_roundKeys starts with.
    std::ranges::copy(key.substr(0, kBlockSize), m_roundKeys.front().begin());
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= kRounds; ++round) {
        const State& previous = m_roundKeys[round - 1];
        State& next = m_roundKeys[round];
        constexpr size_t kLastColumn = kBlockSize - kSide;
        // The new first column takes the previous key's last column, moved up by one byte and
        // substituted.
        for (size_t i = 0; i < kSide; ++i) next[i] = previous[i] ^ Sbox[previous[kLastColumn + (i + 1) % kSide]];
        next[0] ^= roundConstant;
        // Each byte needs the new one four places before it, so the order must be ascending.
        for (size_t i = kSide; i < kBlockSize; ++i) next[i] = previous[i] ^ next[i - kSide];
        // Doubles from 1 to 0x80 and then continues with 0x1B and 0x36, the tenth round's
        // constant.
        roundConstant = FFmul(2, roundConstant);
    }
}

void AES::AddRoundKey(State& state, size_t round) const {
    for (size_t i = 0; i < kBlockSize; ++i) state[i] ^= m_roundKeys[round][i];
}

void AES::SubBytes(State& state) {
    for (uint8_t& byte : state) byte = Sbox[byte];
}

void AES::InvSubBytes(State& state) {
    for (uint8_t& byte : state) byte = InvSbox[byte];
}

void AES::ShiftRows(State& state) {
    shiftRows(state, 1);
}
void AES::InvShiftRows(State& state) {
    // Three places to the left in a row of four are one to the right.
    shiftRows(state, kSide - 1);
}
void AES::MixColumns(State& state) {
    mixColumns(state, {2, 3, 1, 1});
}
void AES::InvMixColumns(State& state) {
    // These factors form the inverse of the matrix in MixColumns.
    mixColumns(state, {14, 11, 13, 9});
}
