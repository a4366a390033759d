/*
 * Scrambles bytes by XOR, with one fixed byte or with a 16-byte stream made from a key, and
 * converts bytes to and from Base64. XOR with the same bytes restores the input, so one routine
 * serves both directions. The overloads of `encryption` share one loop and its refusal of null or
 * empty input.
 */
#include "ZYLILE/core/ZYL_Helper.h"

#include <algorithm>
#include <array>

namespace {

// Players' files are scrambled with the first byte: changing it makes them unreadable.
constexpr std::array<unsigned char, 16> kScrambleTable = {0xA7, 0x3C, 0x59, 0xE2, 0x1B, 0x86, 0xD4, 0x6F,
                                                          0x90, 0x2D, 0xB8, 0x47, 0xF1, 0x0E, 0x73, 0xCA};

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::unique_ptr<unsigned char[]> ZYL_Helper::encryption(const unsigned char* data, int size) {
    if (!data || size < 1) return nullptr;
    auto copy = std::make_unique<unsigned char[]>(static_cast<size_t>(size));
    encryption(data, size, copy.get());
    return copy;
}

bool ZYL_Helper::encryption(const unsigned char* data, int size, unsigned char* out) {
    if (!data || !out || size < 1) return false;
    // Each byte is read before its place is written, which is why `out` may be `data` itself.
    for (int i = 0; i < size; ++i) out[i] = data[i] ^ kScrambleTable.front();
    return true;
}

bool ZYL_Helper::encryption(std::string& text, int count) {
    // Longer counts are cut to the text. A count of 0, or a negative one other than -1, goes
    // through and makes the call return false.
    if (count == -1 || count > std::ssize(text)) count = static_cast<int>(text.size());
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    return encryption(bytes, count, bytes);
}

std::string encryption_ex(std::string_view text, std::string_view key) {
    auto stream = kScrambleTable;
    // A key of 5 characters replaces the first 5 table bytes and leaves 11; a longer key is cut at
    // 16.
    std::ranges::copy(key.substr(0, stream.size()), stream.begin());
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ stream[i % stream.size()]);
    return out;
}

std::string ZYL_Helper::base64_encode(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int pending = 0;
    for (char byte : bytes) {
        // Old bits may fall off the top: at most 4 are still waiting when the next 8 arrive.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (pending += 8; pending >= 6; pending -= 6) text += kBase64Alphabet[bits >> (pending - 6) & 0x3F];
    }
    // Fills the last group with zero bits. "M" is 77: its top six bits, 19, give "T", the other
    // two become 16, "Q", and padding makes "TQ==".
    if (pending > 0) text += kBase64Alphabet[bits << (6 - pending) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string ZYL_Helper::base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    // Takes off two marks at most; a third one fails the alphabet search below and yields "".
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    uint32_t bits = 0;
    int pending = 0;
    for (char c : text) {
        const size_t value = kBase64Alphabet.find(c);
        if (value == std::string_view::npos) return {};
        bits = bits << 6 | static_cast<uint32_t>(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            // The cast keeps the low 8 bits. "TQ" holds 1232 in 12 bits, and shifting by 4 gives
            // 77, "M"; the 4 bits left over are dropped.
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}
