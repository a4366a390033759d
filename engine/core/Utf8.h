#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes that are not UTF-8 come out as the replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
