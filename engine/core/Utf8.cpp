/*
 * Decodes UTF-8 one lead byte at a time, its leading one bits telling how many bytes follow.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at++]);
        const int ones = std::countl_one(lead);
        // For C3 A9 there are two ones, so the lead keeps 3 and the next byte makes it U+00E9.
        char32_t character = lead & (0x7F >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        // A byte that does not continue the character is left to start the next one.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        characters += missing == 0 && ones != 1 && ones <= 4 ? character : U'\uFFFD';
    }
    return characters;
}

}  // namespace engine
