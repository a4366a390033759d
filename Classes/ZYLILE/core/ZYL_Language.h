#pragma once

#include <string>

class ZYL_Language {
public:
    ZYL_Language() = delete;

    // The device's, such as "en".
    static std::string getCurrentLanguageCode();
    // The language's number, from English 0 to Polish 14. An unknown code gives the device's language, or English
    // when that has no number either.
    static int getCurrentLanguage(const std::string& code);
};
