#pragma once

#include <string>

namespace engine {

// The user's language as a lower-case code such as "en", which is also the answer when the system names none.
std::string deviceLanguageCode();

}  // namespace engine
