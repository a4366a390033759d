#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

// The root dictionary of property-list XML.
[[nodiscard]] std::optional<ValueMap> parsePropertyList(std::string_view xml);
// The same from a file, which is reported when it is missing or malformed.
[[nodiscard]] std::optional<ValueMap> readPropertyList(const std::string& file);

}  // namespace engine
