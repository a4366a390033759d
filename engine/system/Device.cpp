/*
 * Asks SDL for the preferred locales and takes the first one's language, with "en" for none, "C"
 * or "POSIX".
 */
#include "engine/system/Device.h"

#include <SDL.h>

#include <memory>

namespace engine {

std::string deviceLanguageCode() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = locales && locales->language ? locales->language : "";
    return code.empty() || code == "C" || code == "POSIX" ? "en" : code;
}

}  // namespace engine
