#pragma once

#include <filesystem>
#include <string>

// The local backend's keys. Each is made on first use and kept in a file that only the user can read.
// Failures throw std::runtime_error.
namespace backend {

struct Credentials {
    std::string appId;   // 24 hexadecimal digits.
    std::string apiKey;  // 30 letters and digits.
};

struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

std::string randomHex(size_t digits);

Credentials loadCredentials(const std::filesystem::path& folder);

// A self-signed certificate for 127.0.0.1. One that is damaged or has run out is replaced.
TlsFiles loadCertificate(const std::filesystem::path& folder);

}  // namespace backend
