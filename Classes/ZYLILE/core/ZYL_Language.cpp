#include "ZYLILE/core/ZYL_Language.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/system/Device.h"

namespace {

// A language's number is its place here.
constexpr std::array kCodes = {"en", "zh", "fr", "it", "de", "es", "nl", "ru",
                               "ko", "ja", "hu", "pt", "ar", "nb", "pl"};
constexpr int kEnglish = 0;

std::optional<int> numberOf(const std::string& code) {
    const std::string usual = code == "no" ? "nb" : code;  // Norwegian goes by both.
    const auto found = std::find(kCodes.begin(), kCodes.end(), usual);
    if (found == kCodes.end()) return std::nullopt;
    return static_cast<int>(found - kCodes.begin());
}

}  // namespace

std::string ZYL_Language::getCurrentLanguageCode() {
    return engine::deviceLanguageCode();
}

int ZYL_Language::getCurrentLanguage(const std::string& code) {
    return numberOf(code).value_or(numberOf(getCurrentLanguageCode()).value_or(kEnglish));
}
